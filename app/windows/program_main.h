#pragma once
// The launcher includes this header without Qt's: QWidget stays declared only.
#include <functional>
#include <memory>

#include "shared/module_export.h"

class QString;
class QWidget;
template <typename T>
class QList;

namespace app {

// The program's event loop with its main window: shows the window, runs the
// loop until the program ends, closes the window and then runs the exit
// duties of the framework (FinalizeUtilityUnit: the settings store saves
// itself). Needs the application object. Returns the loop's exit code.
int RunMainWindow(std::unique_ptr<QWidget> window);

// The program's event loop with its hidden owner: the owner carries out the
// arguments (the program's name not among them) and the loop runs until the
// owner ends the program (at once with "HIDE"); then the windows left are
// freed and the framework's exit duties run. Returns the exit code.
int RunOwnerForm(const QList<QString>& args);

// Runs the program at the boundary of its export: no exception leaves it. A
// failure is written to the standard error output with its message and
// gives the exit code kProgramFailed.
inline constexpr int kProgramFailed = 1;
int RunAtProgramBoundary(const std::function<int()>& program) noexcept;

// The start-up of the program's modules before any window, in their order:
// field classes, portal files, folder defaults, this year's calculation
// library from `programDir`, then the options pages, the form modules,
// help, the main window's class and its new-return wizard. Needs the
// application object. False when the library cannot be bound: the error box
// has been shown, nothing after the library was set up and no window may
// open.
bool StartProgramModules(const QString& programDir);
// Lets go of the calculation library that StartProgramModules bound.
void EndProgramModules();

// The switch that ends the program as soon as its main window has been
// drawn once, so that a whole start can be timed from outside. With it no
// box waits for a person: boxes, dialogs and the windows that come up are
// written to the standard error output (boxes answered with their default
// button, dialogs cancelled).
inline constexpr char kQuitWhenShownSwitch[] = "QUITSHOWN";

}  // namespace app

// Runs the program: creates the application, opens the main window and runs
// the event loop until the program ends. Returns the exit code.
VAXO_EXPORT int VaxoNGMain(int argc, char** argv) noexcept;
