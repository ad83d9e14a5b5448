/*
 * Shows the organisation list as generated HTML pages and turns clicks on their links into
 * actions. Whatever changes the view (search, random choice, zoom, page links) first updates the
 * filter, the drawn KRS, the font or the page number and then calls ShowPage, which builds the
 * page anew from that state. Links come back through LinkClicked, which turns the page, records
 * the chosen id or opens an organisation's description. The functions at the end run the dialog
 * for callers and install it behind the program's OPP hooks, reporting exceptions in a message
 * box.
 */
#include "app/windows/opp/opp_picker_window.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "app/framework/help/help_service.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/shell.h"
#include "app/modules/opp/opp_draw.h"
#include "app/modules/opp/opp_list.h"
#include "app/modules/year/opp_picker.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/main/start/start_page_links.h"

namespace app {

namespace {

const QString kLosowo = QStringLiteral("&Wybierz losowo");
const QString kWszystkie = QStringLiteral("Pokaż &wszystkie");

// Looks in the given module first and then in the program, so a module's own resource wins over
// one of the same name in the program. The bytes are copied into the result; an empty array stands
// for a resource not found as well as for one without content.
QByteArray RawResource(const QString& name, TResourceFinder module) {
  const QByteArray resource = ResourceNameOf(name).toUtf8();
  for (TResourceFinder finder : {module, ProgramResourceFinder()}) {
    if (finder == nullptr) continue;
    const void* data = nullptr;
    std::size_t size = 0;
    if (finder(resource.constData(), "RCDATA", &data, &size) != 0 && data != nullptr)
      return QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
  }
  return {};
}

void ShowPickerError(QWidget* owner, const std::exception& e) {
  DialogService().MessageBox(owner, QString::fromUtf8(e.what()), QStringLiteral("Błąd"),
                             MB_OK | MB_ICONERROR);
}

}  // namespace

TOPPPageViewer::TOPPPageViewer(QWidget* parent, TResourceFinder module)
    : QTextBrowser(parent), FModule(module) {
  setObjectName(QStringLiteral("FrameViewer1"));
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

// Called by the text document for what a page refers to. Pictures are handed over as raw bytes,
// which Qt decodes; style sheets are looked up with dots turned into underscores, so "a.css" is
// sought as "a_css". Any other type gets an invalid QVariant.
QVariant TOPPPageViewer::loadResource(int type, const QUrl& name) {
  const QString address = name.toString();
  if (type == QTextDocument::ImageResource) {
    // Only banners of the list's module; anything else has no picture.
    if (!address.startsWith(QStringLiteral("res://"), Qt::CaseInsensitive)) return QVariant();
    const QByteArray bytes = RawResource(address.mid(6), FModule);
    return bytes.isEmpty() ? QVariant() : QVariant(bytes);
  }
  if (type == QTextDocument::StyleSheetResource) {
    bool ok = false;
    const QString text = LoadResourceText(QString(address).replace(u'.', u'_'), FModule, &ok);
    return ok ? QVariant(text) : QVariant();
  }
  return QVariant();
}

// The list is created before any widget, so an exception from it leaves the constructor with
// nothing of the window built yet.
TForm_SpisOPP::TForm_SpisOPP(QWidget* parent, TResourceFinder list_module)
    : QDialog(parent), FSpisOPP(std::make_unique<TSpisOPP>(OPPKRSDomyslny, false, list_module)) {
  setObjectName(QStringLiteral("Form_SpisOPP"));
  setWindowTitle(QStringLiteral("Wybór OPP dla 1% podatku"));
  setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
  resize(749, 482);
  setMinimumWidth(570);

  auto* top = new QWidget(this);
  auto* top_layout = new QHBoxLayout(top);
  top_layout->setContentsMargins(4, 4, 4, 4);
  p_Szukaj = new QWidget(top);
  p_Szukaj->setObjectName(QStringLiteral("p_Szukaj"));
  auto* search_layout = new QHBoxLayout(p_Szukaj);
  search_layout->setContentsMargins(0, 0, 0, 0);
  search_layout->addWidget(new QLabel(QStringLiteral("Szukaj:"), p_Szukaj));
  e_Szukaj = new QLineEdit(p_Szukaj);
  e_Szukaj->setObjectName(QStringLiteral("e_Szukaj"));
  search_layout->addWidget(e_Szukaj);
  auto* hint = new QLabel(QStringLiteral("(wpisz dowolne słowa)"), p_Szukaj);
  QFont italic = hint->font();
  italic.setItalic(true);
  hint->setFont(italic);
  search_layout->addWidget(hint);
  top_layout->addWidget(p_Szukaj);
  top_layout->addStretch();
  buttonPomniejsz = new QPushButton(QStringLiteral("A-"), top);
  buttonPomniejsz->setObjectName(QStringLiteral("buttonPomniejsz"));
  buttonPomniejsz->setToolTip(QStringLiteral("Pomniejszenie czcionek"));
  buttonPowieksz = new QPushButton(QStringLiteral("A+"), top);
  buttonPowieksz->setObjectName(QStringLiteral("buttonPowieksz"));
  buttonPowieksz->setToolTip(QStringLiteral("Powiększenie czcionek"));
  b_losowo = new QPushButton(kLosowo, top);
  b_losowo->setObjectName(QStringLiteral("b_losowo"));
  // Buttons in a QDialog are auto-default, so without this Enter in the search box would press one
  // of them.
  b_losowo->setAutoDefault(false);
  buttonPomniejsz->setAutoDefault(false);
  buttonPowieksz->setAutoDefault(false);
  top_layout->addWidget(buttonPomniejsz);
  top_layout->addWidget(buttonPowieksz);
  top_layout->addWidget(b_losowo);

  FrameViewer1 = new TOPPPageViewer(this, list_module);
  QFont viewer_font = FrameViewer1->font();
  // Zoom steps the point size from here, so the font needs a size given in points.
  viewer_font.setPointSize(9);
  FrameViewer1->document()->setDefaultFont(viewer_font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  layout->addWidget(FrameViewer1, 1);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Each change of the text restarts the 400 ms wait, so the list is filtered once after a pause
  // in typing and not on every key.
  Timer1->setSingleShot(true);
  Timer1->setInterval(400);

  connect(e_Szukaj, &QLineEdit::textChanged, this, [this] { Timer1->start(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(b_losowo, &QPushButton::clicked, this, [this] { b_losowoClick(); });
  connect(buttonPowieksz, &QPushButton::clicked, this, [this] { Zoom(1); });
  connect(buttonPomniejsz, &QPushButton::clicked, this, [this] { Zoom(-1); });
  connect(FrameViewer1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { LinkClicked(url.toString()); });
  e_Szukaj->installEventFilter(this);
}

// Defined here, where TSpisOPP is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TForm_SpisOPP::~TForm_SpisOPP() = default;

// An empty value means that no single organisation is singled out. The page is not redrawn here: a
// caller with the window already open follows up with ShowPage.
void TForm_SpisOPP::SetWylosowanyKRS(const QString& value) {
  FWylosowanyKRS = value;
  b_losowo->setText(value.isEmpty() ? kLosowo : kWszystkie);
}

// The first page is made only now, so SetBezWyboru and SetWylosowanyKRS called before the dialog
// runs take effect in it. Showing the window again goes back to page 1.
void TForm_SpisOPP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowPage(1);
}

void TForm_SpisOPP::ShowPage(int page_num) {
  FPage = page_num;
  // Emptied first, so that a failure in MakeHTMLPage leaves a blank page and not the previous one
  // under the new page number.
  FrameViewer1->clear();
  try {
    FrameViewer1->setHtml(FSpisOPP->MakeHTMLPage(page_num, FWylosowanyKRS, FBezWyboru));
  } catch (const std::exception& e) {
    ShowPickerError(this, e);
  }
}

void TForm_SpisOPP::LinkClicked(const QString& link) {
  const QString upper = link.toUpper();
  if (!upper.startsWith(QStringLiteral("CMD://"))) {
    if (upper.startsWith(QStringLiteral("HTTP://")) || upper.startsWith(QStringLiteral("HTTPS://")))
      ShellOpen(link);
    else if (upper.startsWith(QStringLiteral("MAILTO:")))
      OpenMailTo(link.mid(7));
    return;
  }
  const QString command = upper.mid(6);
  if (command.startsWith(QStringLiteral("PAGE?"))) {
    const int page = command.mid(5).toInt();
    if (page > 0) ShowPage(page);
  } else if (command.startsWith(QStringLiteral("IDOPP."))) {
    // Stored before OnSelectOPP runs, as the handler reads it through IDOPP(). ChooseOPPWithPicker
    // sets no handler, so there a valid id closes the dialog at once.
    FIdOPP = command.mid(6).toInt();
    if (FIdOPP > 0) {
      if (OnSelectOPP)
        OnSelectOPP(*this);
      else
        accept();
    }
  } else if (command.startsWith(QStringLiteral("OPENHTA."))) {
    OpenTextHTAByKRS(link.mid(14), this, true);
  }
}

// Goes from the KRS to the list index, to the archive name and then to the help window opened at
// index.html. An unknown KRS or an entry without an archive ends quietly, while an error in
// opening is shown to the user.
void TForm_SpisOPP::OpenTextHTAByKRS(const QString& krs, QWidget* parent_widget, bool modal) {
  const int index = FSpisOPP->IndexByKRS(krs);
  if (index < 0) return;
  const QString archive = FSpisOPP->DajNazweHTA(index);
  if (archive.isEmpty()) return;
  // An archive only the OPP module carries goes among the in-memory files,
  // where the help window looks for it.
  if (GetMemFile(archive) == nullptr && !ResourceExists(archive)) {
    const QByteArray bytes = RawResource(archive, FSpisOPP->ResInstance());
    if (!bytes.isEmpty()) {
      QBuffer stream;
      stream.setData(bytes);
      stream.open(QIODevice::ReadOnly);
      AddMemFile(archive, &stream);
    }
  }
  TForm_HTML* window = nullptr;
  try {
    window = ShowHTMLHelp(parent_widget, archive, QStringLiteral("index.html"));
  } catch (const std::exception& e) {
    ShowPickerError(this, e);
    return;
  }
  if (window == nullptr) return;
  // The window must belong to the caller's window and not to this picker, which may be a temporary
  // that is destroyed right after the call. Passing the flags on keeps it a top-level window,
  // since setParent without them would embed it as a child.
  if (parent_widget != nullptr && window->parentWidget() != parent_widget->window())
    window->setParent(parent_widget->window(), window->windowFlags());
  if (modal) {
    // The description stays over the window that asked for it until closed.
    window->hide();
    // Qt applies a new modality only when a window is shown, hence the hide before and the show
    // after. The call does not wait for the window to close.
    window->setWindowModality(Qt::WindowModal);
    window->show();
  }
}

void TForm_SpisOPP::Timer1Timer() {
  Timer1->stop();
  // Typed text ends the view of a single organisation. An empty box leaves that view alone, for
  // example when a letter is typed and deleted within the 400 ms.
  if (!e_Szukaj->text().isEmpty()) SetWylosowanyKRS(QString());
  FSpisOPP->SetFilter(e_Szukaj->text());
  ShowPage(1);
}

// The button is a toggle: while an organisation is singled out a click only returns to the whole
// list, otherwise it draws one.
void TForm_SpisOPP::b_losowoClick() {
  if (!FWylosowanyKRS.isEmpty()) {
    SetWylosowanyKRS(QString());
    ShowPage(1);
    return;
  }
  {
    // Blocking the signals keeps the clear from starting the timer again, and the stop below drops
    // a run still waiting from earlier typing. The search is reset here directly instead.
    const QSignalBlocker quiet(e_Szukaj);
    e_Szukaj->clear();
  }
  Timer1->stop();
  FSpisOPP->SetFilter(QString());
  QString krs = OPPDrawKRS();
  // One draw comes before the loop and up to three in it, and it ends as soon as the result
  // differs from the last one. With fewer than two entries a repeat is accepted at once.
  for (int attempt = 1; attempt < 4 && krs == losowo_lastKRS && FSpisOPP->Count() >= 2; ++attempt)
    krs = OPPDrawKRS();
  if (krs == losowo_lastKRS && FSpisOPP->Count() >= 2) {
    // The weights keep choosing the organisation shown last: any other one.
    std::uniform_int_distribution<int> pick(0, FSpisOPP->Count() - 2);
    krs = FSpisOPP->DajKRSOPP(pick(OPPRandom()));
  }
  // Kept apart from FWylosowanyKRS, which returning to the whole list clears, so the next draw
  // still knows what was shown last.
  losowo_lastKRS = krs;
  SetWylosowanyKRS(krs);
  ShowPage(1);
}

// The size never falls below one point: from 9 a step of -1 gives 8, and from 1 it stays 1. The
// current page is then built again with the new font.
void TForm_SpisOPP::Zoom(int step) {
  QFont font = FrameViewer1->document()->defaultFont();
  font.setPointSize(std::max(1, font.pointSize() + step));
  FrameViewer1->document()->setDefaultFont(font);
  ShowPage(FPage);
}

bool TForm_SpisOPP::eventFilter(QObject* watched, QEvent* event) {
  if (watched == e_Szukaj && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_End:
      case Qt::Key_Home:
      case Qt::Key_Up:
      case Qt::Key_Down: {
        // The list scrolls while the user types.
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QApplication::sendEvent(FrameViewer1, &copy);
        return true;
      }
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Success is judged by the recorded id and not by the dialog's result: closing the window without
// a choice leaves IDOPP() at 0. Name and KRS are read while the picker, which owns the list, still
// exists.
bool ChooseOPPWithPicker(QWidget* owner, QString& name, QString& krs, TResourceFinder list_module) {
  name.clear();
  krs.clear();
  try {
    TForm_SpisOPP picker(owner ? owner->window() : nullptr, list_module);
    DialogService().ExecDialog(picker);
    const int index = picker.SpisOPP().IndexById(picker.IDOPP());
    if (picker.IDOPP() <= 0 || index < 0) return false;
    name = picker.SpisOPP().TworzNazweOPP(index);
    krs = picker.SpisOPP().DajKRSOPP(index);
    return true;
  } catch (const std::exception& e) {
    ShowPickerError(owner, e);
    return false;
  }
}

void InstallOPPPickerWindow() {
  InstallProgramOPPList();
  // The lambda is needed because ChooseOPPWithPicker has a fourth parameter, and its default does
  // not apply when the function is passed as a value.
  SetOPPChooser([](QWidget* owner, QString& name, QString& krs) {
    return ChooseOPPWithPicker(owner, name, krs);
  });
  OPPListWindow() = TOPPListWindow{[](QWidget* owner, const QString& caption, const QString& krs) {
                                     try {
                                       TForm_SpisOPP picker(owner ? owner->window() : nullptr);
                                       picker.setWindowTitle(caption);
                                       picker.SetBezWyboru(true);
                                       if (!krs.isEmpty()) {
                                         // Set before the dialog runs, so the first page already
                                         // shows this organisation. Hiding the button and the
                                         // search box takes away the two controls that would lead
                                         // back to the whole list.
                                         picker.SetWylosowanyKRS(krs);
                                         picker.b_losowo->setVisible(false);
                                         picker.p_Szukaj->setVisible(false);
                                       }
                                       DialogService().ExecDialog(picker);
                                     } catch (const std::exception& e) {
                                       ShowPickerError(owner, e);
                                     }
                                   },
                                   [](QWidget* owner, const QString& krs) {
                                     try {
                                       // This picker is never shown; it only supplies the list and
                                       // the lookup. The description window is tied to the owner,
                                       // so it outlives this object when the function returns.
                                       TForm_SpisOPP picker(owner ? owner->window() : nullptr);
                                       picker.OpenTextHTAByKRS(krs, owner, true);
                                     } catch (const std::exception& e) {
                                       ShowPickerError(owner, e);
                                     }
                                   }};
}

}  // namespace app
