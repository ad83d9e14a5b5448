#pragma once
// The running report of a long operation such as an import: one
// process-wide list of HTML lines, shown in the report window beside the
// working window (report_window.h), which the user can save, print, copy or
// send.
#include <QString>
#include <QStringList>

namespace app {

class Tform_Raport;

class TRaport {
 public:
  TRaport() = default;
  ~TRaport();
  TRaport(const TRaport&) = delete;
  TRaport& operator=(const TRaport&) = delete;

  // Appends the line and updates the window; -1 while Silent (the line is
  // dropped) or when appending failed, else the line's index.
  int Add(const QString& Line);
  void AddStrings(const QStringList& Lines);
  // Empties the report and frees its window.
  void Clear();
  // Updates the window and shows the lines at once, then lets the
  // application process what is pending, so that a long operation shows
  // its progress.
  void Refresh();
  const QStringList& Lines() const { return FLines; }

  // While set, new lines are dropped.
  bool Silent = false;
  // While set, the window is not shown; switching it off shows the window
  // with every line.
  bool HideMode() const { return FHideMode; }
  void SetHideMode(bool Value);
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& Value) { FFileName = Value; }

  // The window, nil while none is open.
  Tform_Raport* Window() const { return FWindow; }
  // The window tells that it goes (closed by the user or destroyed).
  void WindowGoes(Tform_Raport* Window);

 private:
  void UpdateWindow();

  QStringList FLines;
  bool FHideMode = false;
  QString FFileName;
  // Observed: the window tells when it goes (WindowGoes).
  Tform_Raport* FWindow = nullptr;
  bool FClearing = false;
};

// The process-wide report, made on first use.
TRaport& Raport();
// Starts a new report: empties the one there is.
void RaportClear();
// Adds a line to the process-wide report.
void RaportAdd(const QString& Text);
const QStringList& RaportLines();

}  // namespace app
