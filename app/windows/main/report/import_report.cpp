/*
 * Keeps the report's lines and creates, shows, hides and frees the window that displays them.
 * Lines enter through Add or AddStrings and reach the window through UpdateWindow, which makes it
 * on demand. Whether the window is deleted here or closed by the user, WindowGoes resets the
 * pointer to it.
 */
#include "app/windows/main/report/import_report.h"

#include <QCoreApplication>
#include <exception>
#include <memory>

#include "app/windows/main/report/report_window.h"

namespace app {

TRaport::~TRaport() {
  FClearing = true;
  // Without the application no window may be touched any more.
  if (QCoreApplication::instance() != nullptr) delete FWindow;
}

int TRaport::Add(const QString& Line) {
  if (Silent) return -1;
  try {
    FLines.append(Line);
    UpdateWindow();
  } catch (const std::exception&) {
    return -1;
  }
  return static_cast<int>(FLines.size()) - 1;
}

void TRaport::AddStrings(const QStringList& Lines) {
  if (Silent) return;
  FLines.append(Lines);
  UpdateWindow();
}

void TRaport::Clear() {
  FLines.clear();
  if (FWindow == nullptr || FClearing) return;
  FClearing = true;
  // The window's destructor calls WindowGoes, which sets FWindow to null, so the pointer needs no
  // reset here.
  delete FWindow;
  FClearing = false;
}

void TRaport::Refresh() {
  UpdateWindow();
  if (FWindow != nullptr) {
    FWindow->Timer1Timer();
    FWindow->repaint();
  }
  QCoreApplication::processEvents();
}

void TRaport::SetHideMode(bool Value) {
  FHideMode = Value;
  if (Value) {
    if (FWindow != nullptr) FWindow->hide();
  } else {
    UpdateWindow();
  }
}

void TRaport::WindowGoes(Tform_Raport* Window) {
  if (Window != FWindow) return;
  FWindow = nullptr;
  // The report goes with its window, unless the window goes because the
  // report is cleared.
  if (!FClearing) FLines.clear();
}

void TRaport::UpdateWindow() {
  if (FHideMode) {
    if (FWindow != nullptr) FWindow->hide();
    return;
  }
  if (FWindow == nullptr) {
    // A new window holds no lines yet, so ShowLines below gives it the whole list, including lines
    // added in hide mode.
    FWindow = new Tform_Raport(this);
    FWindow->ShowWithoutFocus();
  } else if (!FWindow->isVisible()) {
    FWindow->ShowWithoutFocus();
  }
  FWindow->ShowLines(FLines);
}

TRaport& Raport() {
  static TRaport report;
  return report;
}

void RaportClear() { Raport().Clear(); }
void RaportAdd(const QString& Text) { Raport().Add(Text); }
const QStringList& RaportLines() { return Raport().Lines(); }

}  // namespace app
