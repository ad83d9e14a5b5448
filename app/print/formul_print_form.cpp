/*
 * Shows one form's pages in a separate top-level window around a print preview frame, and runs the
 * print command on its behalf. The constructor takes the frame's two print buttons over, so that a
 * click and Ctrl+P both store the settings, close the window and only then print. Closing passes
 * through one query that first asks about a running print and then about unsaved settings. The
 * window made last is remembered as the current one, and that decides what happens to a window
 * once its print is done.
 */
#include "app/print/formul_print_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/windows/form_placement.h"
#include "app/print/classic/formul_print_frame.h"
#include "app/print/classic/print_setting_man.h"

namespace app {

namespace {

// Not owned. A later window takes the place over while an earlier one may still be printing, so
// the destructor clears it only when it still names the window being destroyed.
TForm_FormulPrint* current_preview = nullptr;

TForm_FormulPrint::TCaptionLocator& CaptionLocator() {
  static TForm_FormulPrint::TCaptionLocator locator;
  return locator;
}

}  // namespace

TForm_FormulPrint* TForm_FormulPrint::Current() { return current_preview; }

void TForm_FormulPrint::SetCaptionLocator(TCaptionLocator locator) {
  CaptionLocator() = std::move(locator);
}

TForm_FormulPrint::TForm_FormulPrint(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_FormulPrint"));
  setWindowTitle(QStringLiteral("Wydruk"));
  resize(791, 678);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FFrame = new TFrame_FormulPrint(this);
  layout->addWidget(FFrame);
  FormStorage2 = new TFormStorage(this);
  FormStorage2->SetUseRegistry(true);
  FormStorage2->SetIniSection(QStringLiteral("PrintForm\\"));
  if (TApliParams* params = GetApliParams()) FormStorage2->SetIniFileName(params->RootName());
  FFrame->Loaded();
  // The print buttons print through the window, which closes first.
  for (QPushButton* b : {FFrame->b_Print, FFrame->b_Print2}) {
    // Drops the frame's own connections to the button; with them left in place one click would
    // also start the frame's handling.
    b->disconnect(FFrame);
    connect(b, &QPushButton::clicked, this, [this] { FormulPrintb_PrintClick(); });
  }
  FFrame->c_Pages->installEventFilter(this);
  auto* print_key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
  print_key->setContext(Qt::WindowShortcut);
  connect(print_key, &QShortcut::activated, this, [this] { FormulPrintb_PrintClick(); });
  current_preview = this;
}

TForm_FormulPrint::~TForm_FormulPrint() {
  if (current_preview == this) current_preview = nullptr;
}

TFormulPrinterSheet* TForm_FormulPrint::Sheet() const { return FFrame->FormulPrinterSheet1; }

void TForm_FormulPrint::SetFormulData(TFormulData* Data) {
  FFrame->SetFormulData(Data);
  UpdateCaption();
}

TFormulData* TForm_FormulPrint::GetFormulData() const { return FFrame->FormulData(); }

bool TForm_FormulPrint::StayPrint() const { return FStayPrint || FFrame->StayPrint(); }

void TForm_FormulPrint::UpdateCaption() {
  TFormulData* data = GetFormulData();
  // Without a form, a locator or a caption found, the title stays as it was.
  if (data == nullptr || !CaptionLocator()) return;
  const QString caption = CaptionLocator()(data);
  if (!caption.isEmpty()) setWindowTitle(QStringLiteral("Wydruk: ") + caption);
}

void TForm_FormulPrint::UpdateFont() { FFrame->UpdateFont(); }

void TForm_FormulPrint::FormulPrintb_PrintClick() {
  FFrame->ApplyParams();
  close();
  QCoreApplication::processEvents();
  // A local object, so this runs on every way out of the print call, an exception included. The
  // current window stores its settings again; one replaced meanwhile and hidden is freed, by
  // deleteLater because its own method is still running.
  struct TAfter {
    TForm_FormulPrint* form;
    ~TAfter() {
      if (current_preview == form)
        form->FFrame->ApplyParams();
      else if (!form->isVisible())
        form->deleteLater();
      form->FModalResult = 1;
    }
  } after{this};
  FFrame->b_PrintClick();
}

bool TForm_FormulPrint::FormCloseQuery() {
  // The running print is asked about first, so a refusal there brings up no question about saving.
  if (!FFrame->PrintThreadCloseQuery()) return false;
  switch (FFrame->ProfileSaveQuery()) {
    case sq_none:
      FFrame->SetPrintParamModified(false);
      return true;
    case sq_Save:
      FFrame->SavePrintParam();
      return true;
    case sq_Cancel:
      return false;
  }
  return true;
}

void TForm_FormulPrint::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TForm_FormulPrint::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitFormToWorkArea(this);
  FFrame->RefreshFormulPrinter();
  QWidget* focus = FFrame->EasyPanelMode() ? static_cast<QWidget*>(FFrame->b_Print2) : FFrame;
  focus->setFocus();
}

bool TForm_FormulPrint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FFrame->c_Pages && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // True swallows the key, so Return in the page box only applies the typed pages.
      FFrame->ApplyPagesText(true);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace app
