/*
 * Shows the progress of a long job that runs on the user interface's own thread, and carries the
 * user's wish to stop back to it through the result of Step.
 */
#include "app/windows/catalogue/catalogue_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

TForm_CatalogueProgress::TForm_CatalogueProgress(QWidget* AOwner)
    : QWidget(AOwner, Qt::Tool | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("CatalogueProgress"));
  setWindowTitle(QStringLiteral("Trwa aktualizacja list wyboru formularzy"));
  auto* layout = new QVBoxLayout(this);
  l_Path = new QLabel(this);
  l_Path->setObjectName(QStringLiteral("l_Path"));
  l_Path->setMinimumWidth(360);
  l_Path->setWordWrap(true);
  layout->addWidget(l_Path);
  btn_Break = new QPushButton(QStringLiteral("Przerwij"), this);
  btn_Break->setObjectName(QStringLiteral("btn_Break"));
  layout->addWidget(btn_Break, 0, Qt::AlignHCenter);
  // The click only sets the flag, which is not cleared again, so later steps also return true.
  connect(btn_Break, &QPushButton::clicked, this, [this] { FBreak = true; });
}

bool TForm_CatalogueProgress::Step(const QString& path) {
  l_Path->setText(path);
  if (!isVisible()) show();
  raise();
  // Lets the new path be painted and a waiting click be handled before the flag is read.
  QCoreApplication::processEvents();
  return FBreak;
}

}  // namespace app
