#pragma once

#include <QString>

namespace app {

// The application's title, from the path of its executable: the file name
// (after the last "/"), cut at the first ".", every character after the first
// lower-cased. "/opt/CALC.V2.EXE" gives "Calc".
QString ApplicationTitleFromPath(const QString& executablePath);

}  // namespace app
