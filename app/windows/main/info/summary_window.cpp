/*
 * Builds a captioned window that stays a separate window even with a parent.
 */
#include "app/windows/main/info/summary_window.h"

namespace app {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Podsumowanie rozliczenia"));
}

}  // namespace app
