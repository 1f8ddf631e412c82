#include "import/LabelLines.h"

#include "import/PartRecognisers.h"

#include <QRegularExpression>

namespace {

// One row a label: how the label is written, the values it takes (none: the
// body keywords) and what the label and its value become.
struct TLabel {
    const char* Label;
    const char* Value;
    const char* Reading;
};

const TLabel Labels[] = {
    {"Chassis", "(?:Extra[ -]|X-)?(?:Light|Standard|Heavy)", "\\2 Chassis"},
    {"Suspension|Susp\\.?", "Light|Improved|Imp\\.?|Heavy|Off[ -]?Road|OR", "\\2 Suspension"},
    // The body's values are the body keywords.
    {"Body(?: Type)?|Type", nullptr, "\\2"},
};

} // namespace

QString PutValuesBeforeLabels(const QString& Text)
{
    static const QVector<QRegularExpression> Patterns = [] {
        QVector<QRegularExpression> List;
        for (const TLabel& Row : Labels)
            List << QRegularExpression(QStringLiteral("\\b(%1)[ \\t]*(?::|=|-)[ \\t]*(%2)(?![A-Za-z])")
                                           .arg(QLatin1String(Row.Label),
                                                Row.Value ? QString::fromLatin1(Row.Value) : BodyKeywordAlternatives()),
                                       QRegularExpression::CaseInsensitiveOption);
        return List;
    }();
    QString Result = Text;
    // Each label's first place; a label the text does not hold costs no
    // second pass over it.
    QVector<QRegularExpressionMatch> First;
    for (const QRegularExpression& Pattern : Patterns)
        First << Pattern.match(Result);
    // A block starts with its body: a body label after other labels moves
    // to the first of them, so that the labelled parts above it are not read
    // as the description.
    const QRegularExpressionMatch& Body = First.last();
    qsizetype FirstLabel = Body.hasMatch() ? Body.capturedStart() : -1;
    for (qsizetype I = 0; I + 1 < First.size(); ++I)
        if (First[I].hasMatch())
            FirstLabel = qMin(FirstLabel, First[I].capturedStart());
    // Once the text has changed, a label may stand where none was found.
    bool Changed = Body.hasMatch() && FirstLabel < Body.capturedStart();
    if (Changed) {
        Result.remove(Body.capturedStart(), Body.capturedLength());
        Result.insert(FirstLabel, Body.captured(2) + QStringLiteral(", "));
    }
    for (qsizetype I = 0; I < Patterns.size(); ++I)
        if (Changed || First[I].hasMatch()) {
            Result.replace(Patterns[I], QLatin1String(Labels[I].Reading));
            Changed = true;
        }
    return Result;
}
