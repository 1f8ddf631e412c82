#pragma once

#include <QObject>

class QWidget;

// The compact layout is made for a screen of 1024 x 600 pixels. While it is
// on, every window the program opens besides the main window (its dialogs
// and forms, also one made later or sized by the settings file) fits such a
// screen with its title bar, so that no button lies below the screen's edge.
// The one watcher on the application sees each window as it is shown.
class TCompactScreen : public QObject
{
    Q_OBJECT

public:
    static constexpr int Width = 1024;
    static constexpr int Height = 600;
    // The room a window manager's title bar and frame take, at least.
    static constexpr int FrameRoom = 32;

    // Watches the application's windows except the main window.
    explicit TCompactScreen(QWidget* mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FMainWindow;
};
