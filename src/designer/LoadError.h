#pragma once

#include <QString>

// The box of a design file that could not be opened: "Error loading file"
// with the file's name (without folder), then the reason. A name holding a
// line break stays on its line.
void ReportLoadError(const QString& name, const QString& err);
