#pragma once

#include "platform/widgets/PiecedMemo.h"

// A memo whose text stays on one line, as the design file keeps the
// description: Enter is ignored, Tab moves on to the next control and pasted
// line breaks become blanks.
class TOneLineMemo : public TPiecedMemo
{
    Q_OBJECT

public:
    explicit TOneLineMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
