#pragma once
// Every window of the program fits the work area of its screen: a window
// laid out for a larger screen (or restored from one) would otherwise put
// its title bar or its buttons past the screen's edge.
class QCoreApplication;
class QObject;
class QRect;
class QWidget;

namespace app {

// Shrinks the window (never below its minimum size) and moves it so that
// its frame, title bar included, lies inside `area`.
void FitWindowInto(QWidget& window, const QRect& area);

// Fits each window of the application to its screen's work area when it is
// shown, and once more when the window manager has given it its frame.
// The application owns the returned filter; deleting it ends the fitting.
QObject* InstallScreenFit(QCoreApplication& application);

}  // namespace app
