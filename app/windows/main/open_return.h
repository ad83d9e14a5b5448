#pragma once
// Opening saved returns and texts of form data in the program's main
// window, and the viewer-only state of a set this year's modules cannot
// calculate.
#include <QString>
#include <QStringList>

namespace app {

class TForm_PITWindow;
class TFrame_FormulWindow;

// The program's main window: the first main window made, while it lives.
TForm_PITWindow* ProgramMainWindow();
void SetProgramMainWindow(TForm_PITWindow* window);

// Opens a saved return in the program's main window (made when there is
// none); nil when the user kept the open set or the file did not load.
TForm_PITWindow* OpenReturnFile(const QString& FileName);
// Loads a text of form data into the program's main window (added to its
// set with Add) and, with Dest, writes the resulting set into it as text;
// nil when the user kept the open set or loading or writing failed.
TForm_PITWindow* OpenDataInMainWindow(const QStringList* Source, QStringList* Dest, bool Add,
                                      bool Save, bool Calculate);
// The frame that started an import while it places the imported forms: a
// main window opened with them loads them with that frame's load options.
void SetImportingFrame(TFrame_FormulWindow* frame);
TFrame_FormulWindow* ImportingFrame();
// True when a form of the set has no calculation module of this year.
// Without any registry of modules nothing is judged.
bool HasFormWithoutModule(const TFrame_FormulWindow& frame);
// Switches the window to viewer-only when a form of its set has no
// calculation module of this year.
void CheckViewerOnly(TForm_PITWindow* window);

}  // namespace app
