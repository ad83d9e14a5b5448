#include "app/print/form_print_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/document/utils/form_folders.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/encodings.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/print/fields_correct_editor_window.h"
#include "app/layout/print/print_document_viewer.h"

namespace app {
namespace {

constexpr int kDesignedWidth = 695, kDesignedHeight = 538;

// The kinds the client knows; any other is passed as the first.
TOleEnum KindNumber(TDataTransferType type) {
  switch (type) {
    case dtt_PrinterProfile:
    case dtt_FormulPrintSetup:
    case dtt_FormulFieldsCorrect:
    case dtt_WindowParam:
      return type;
  }
  return dtt_PrinterProfile;
}

// A whole number under Name in a list of Name=Value pairs; 0 when it is
// missing or not a number.
int IntegerValue(const QStringList& Pairs, const QString& Name) {
  for (const QString& pair : Pairs) {
    const qsizetype eq = pair.indexOf(QLatin1Char('='));
    if (eq < 0 || pair.left(eq).compare(Name, Qt::CaseInsensitive) != 0) continue;
    bool ok = false;
    const int value = pair.mid(eq + 1).trimmed().toInt(&ok);
    return ok ? value : 0;
  }
  return 0;
}

Qt::WindowStates QtWindowState(int State) {
  switch (State) {
    case pws_Minimized:
      return Qt::WindowMinimized;
    case pws_Maximized:
      return Qt::WindowMaximized;
    default:
      return Qt::WindowNoState;
  }
}

}  // namespace

TPrintFormParams& PrintFormParams() {
  static TPrintFormParams params;
  return params;
}

QByteArray PlacementToHex(const TPrintFormPlacement& Placement) {
  const QString text = QStringLiteral("left=%1,top=%2,width=%3,height=%4,state=%5")
                           .arg(Placement.Left)
                           .arg(Placement.Top)
                           .arg(Placement.Width)
                           .arg(Placement.Height)
                           .arg(Placement.State);
  return StrToUtf8Hex(text);
}

void PlacementFromHex(const QByteArray& Hex, TPrintFormPlacement& Placement) {
  const QStringList pairs = Utf8HexToStr(Hex).split(QLatin1Char(','));
  Placement.State = IntegerValue(pairs, QStringLiteral("state"));
  if (Placement.State != pws_Normal) return;
  Placement.Left = IntegerValue(pairs, QStringLiteral("left"));
  Placement.Top = IntegerValue(pairs, QStringLiteral("top"));
  Placement.Width = IntegerValue(pairs, QStringLiteral("width"));
  Placement.Height = IntegerValue(pairs, QStringLiteral("height"));
}

void ForwardDataTransfer(IFeedBack* Events, const QString& DataID, QByteArray& Data,
                         TDataTransferType DataType, TDataTransferAction Action) {
  if (Events == nullptr) return;
  TOleVariant id = DataID.toStdString();
  const TOleEnum kind = KindNumber(DataType);
  switch (Action) {
    case dta_Load: {
      TOleVariant value;
      Events->LoadData(id, kind, value);
      const auto* text = std::get_if<std::string>(&value);
      Data = text != nullptr ? QByteArray::fromStdString(*text) : QByteArray();
      break;
    }
    case dta_Save: {
      TOleVariant value = Data.toStdString();
      Events->SaveData(id, kind, value);
      break;
    }
    case dta_Delete:
      if (Events->DeleteData(id, kind) != vaxo::S_OK)
        throw std::runtime_error("DeleteData " + DataID.toStdString());
      break;
  }
}

QString TFormPrintWindow::DesignedCaption() {
  return QStringLiteral("Drukowanie, tworzenie PDF, wysyłanie e-mail");
}

TFormPrintWindow::TFormPrintWindow(TPlexo2VCLFormuls& Formuls)
    : QDialog(PrintFormParams().Parent),
      FFrame(new TPlexo2VCLCustomPrinterFrame(this)),
      FFormuls(Formuls) {
  const TPrintFormParams& params = PrintFormParams();
  // A child sits inside its parent; any other window is one of its own,
  // which a parent only owns.
  const unsigned style = ~params.StyleRemove & params.StyleAdd;
  if ((style & WS_CHILD) != 0 && params.Parent != nullptr)
    setParent(params.Parent, Qt::Widget);
  else if (params.BorderStyle == pbs_None)
    setWindowFlag(Qt::FramelessWindowHint, true);
  // It frees itself when closed; its print-window object only observes it.
  setAttribute(Qt::WA_DeleteOnClose, true);
  FCaptionOrg = DesignedCaption();
  setWindowTitle(FCaptionOrg);
  setSizeGripEnabled(params.BorderStyle == pbs_Sizeable && isWindow());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FFrame);
  FFrame->setMinimumSize(kDesignedWidth, kDesignedHeight);
  // Opens as large as the controls need at the system's font, within the
  // screen; a smaller window scrolls its column of controls.
  QSize opening = QSize(kDesignedWidth, kDesignedHeight).expandedTo(FFrame->sizeHint());
  if (const QScreen* screen = this->screen())
    opening = opening.boundedTo(screen->availableGeometry().size())
                  .expandedTo(QSize(kDesignedWidth, kDesignedHeight));
  resize(opening);
  FFrame->SetOnDataTransfer(
      [this](QObject*, const QString& id, QByteArray& data, TDataTransferType type,
             TDataTransferAction action) { DataTransfer(id, data, type, action); });
  // A new editor window for every correction; the frame frees it.
  FFrame->SetOnGetFieldsCorrectEditorFrame(
      [this](QObject*, TPlexo2VCLCustomFieldsCorrectFrame*& frame, QDialog*& form) {
        NewFieldsCorrectEditorWindow(this, frame, form);
      });
}

void TFormPrintWindow::BindDocuments() {
  if (FBound) return;
  FBound = true;
  // The frame takes the set's documents now, so the client fills every
  // form before asking for the window.
  // A new PDF file is proposed beside the returns, not in the home folder.
  FFrame->SetDefaultPDFFolder(GetDocumentsDir(true));
  FFrame->SetFormuls(&FFormuls);
  FFrame->UpdateFrame();
}

TFormPrintWindow::~TFormPrintWindow() {
  if (auto handler = std::move(FOnDestroyed)) handler(this);
}

TPrintFormPlacement TFormPrintWindow::Placement() const {
  TPrintFormPlacement p;
  p.Left = x();
  p.Top = y();
  p.Width = width();
  p.Height = height();
  const Qt::WindowStates state = windowState();
  p.State = (state & Qt::WindowMaximized) != 0   ? pws_Maximized
            : (state & Qt::WindowMinimized) != 0 ? pws_Minimized
                                                 : pws_Normal;
  return p;
}

void TFormPrintWindow::SetDefaultAction(int Value) {
  switch (Value) {
    case dpa_Print:
    case dpa_CreatePDF:
    case dpa_CreatePDFAndEmail:
      FFrame->SetDefaultPrintAction(static_cast<TDefaultPrintAction>(Value));
      break;
    default:
      break;
  }
}

void TFormPrintWindow::SetPrintTitle(const QString& Value) {
  FFrame->SetPrintTitle(Value);
  setWindowTitle(FCaptionOrg + QStringLiteral(": ") + Value);
}

void TFormPrintWindow::DataTransfer(const QString& DataID, QByteArray& Data,
                                    TDataTransferType DataType, TDataTransferAction Action) {
  ForwardDataTransfer(FEvents ? FEvents() : nullptr, DataID, Data, DataType, Action);
}

void TFormPrintWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Back in front: the frame and its preview show the documents as they are.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FFrame->UpdateFrame();
    if (FFrame->PrintDocumentViewer != nullptr)
      FFrame->PrintDocumentViewer->UpdateAndRepaint(false);
  }
}

void TFormPrintWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  // A loaded placement puts the window back where the user left it; a
  // maximised one keeps the size it had before it was maximised.
  const TPrintFormPlacement& saved = PrintFormParams().Placement;
  if (saved.Width > 0) {
    move(saved.Left, saved.Top);
    if (saved.State == pws_Normal) resize(saved.Width, saved.Height);
  }
  setWindowState(QtWindowState(saved.State));
}

void TFormPrintWindow::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  // A copy: the object that answers may let go of its handler meanwhile.
  if (const std::function<void(bool&)> handler = FOnCloseQuery) {
    FInCloseQuery = true;
    try {
      handler(canClose);
    } catch (...) {
      FInCloseQuery = false;
      throw;
    }
    FInCloseQuery = false;
  }
  if (!canClose) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TFormPrintWindow::ShowWindow(bool Modal) {
  BindDocuments();
  FFrame->UpdateFrame();
  FFrame->UpdateAndRepaint(false);
  if (Modal) {
    setModal(true);
    DialogService().ExecDialog(*this);
  } else {
    show();
  }
}

}  // namespace app
