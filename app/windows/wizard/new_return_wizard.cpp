/*
 * Shows the new-return dialog and turns the pressed form buttons into a document list. Each
 * settlement kind has a tab whose question page is built when the tab opens and deleted when
 * another replaces it, so at most one page exists and the link table is rebuilt from it. A press
 * goes through b_Click and RefreshPage, which bring the table and the page into step. "Twórz"
 * walks the table in order, main forms first, and collects ids that the annexes then refer to.
 * ShowNewReturnWizard carries the caller's flags and list in and, after acceptance, back out.
 */
#include "app/windows/wizard/new_return_wizard.h"

#include <QBuffer>
#include <QEnterEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "app/document/utils/formul_utils.h"
#include "app/framework/help/help_service.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/imports/ledgora/ledgora_access.h"
#include "app/modules/imports/ledgora/ledgora_data_select.h"
#include "app/modules/year/copy_placeholders.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/wizard/question_pages.h"
#include "shared/exception.h"

namespace app {
namespace {

// Codes of the wizard's posted message (WM_USER + 1).
constexpr std::uintptr_t kScrollHome = 100;
constexpr std::uintptr_t kTaxpayerTab = 101;

}  // namespace

// --- TWizardChoiceLabel -------------------------------------------------------

TWizardChoiceLabel::TWizardChoiceLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
  setCursor(Qt::PointingHandCursor);
}

void TWizardChoiceLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press that began on the label but is released outside it does not count, so the user can
  // still back out by dragging away. Other mouse buttons are ignored.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

void TWizardChoiceLabel::enterEvent(QEnterEvent* event) {
  QFont f = font();
  f.setBold(true);
  setFont(f);
  QLabel::enterEvent(event);
}

void TWizardChoiceLabel::leaveEvent(QEvent* event) {
  QFont f = font();
  f.setBold(false);
  setFont(f);
  QLabel::leaveEvent(event);
}

// --- TPortalViewer ---------------------------------------------------------------

TPortalViewer::TPortalViewer(const tHTAFile& archive, QWidget* parent)
    : QTextBrowser(parent), FArchive(archive) {
  // With both switches off the browser never navigates by itself and only emits anchorClicked,
  // which leaves every decision about a clicked link to LinkClicked.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { LinkClicked(url.toString()); });
}

QVariant TPortalViewer::loadResource(int type, const QUrl& name) {
  QBuffer data;
  data.open(QIODevice::ReadWrite);
  try {
    // Entries are looked up by bare name, so "index.html#top" has to lose its fragment first. A
    // missing entry gives an invalid QVariant instead of an exception passing through Qt. Pages
    // and style sheets are returned as text decoded from UTF-8, other resources such as images as
    // raw bytes.
    FArchive.CopyToStream(data, name.toString(QUrl::RemoveFragment | QUrl::RemoveQuery));
  } catch (const vaxo::Exception&) {
    return QVariant();
  }
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return QString::fromUtf8(data.data());
  return data.data();
}

void TPortalViewer::LinkClicked(const QString& link) {
  const QString head = link.left(7).toUpper();
  if (head == QLatin1String("HTTP://") || head == QLatin1String("HTTPS:/")) {
    OpenSafeLink(link);
    return;
  }
  if (head == QLatin1String("MAILTO:")) {
    if (IsSafeLink(link)) OpenMailTo(link.mid(7));
    return;
  }
  // A page of the portal opens in the portal; anything else is read from the
  // same archive in the help window, never handed to the desktop.
  if (BaseTarget.toUpper() == QString() && FArchive.HasEntry(QUrl(link).path())) {
    setSource(QUrl(link));
    return;
  }
  Tform_New2018::OpenHTML(this, FArchive.FileName(), link);
}

// --- Tform_New2018 -----------------------------------------------------------------

Tform_New2018::Tform_New2018(QWidget* owner)
    : QDialog(owner),
      FDocumentList(std::make_unique<TDocumentList>()),
      FLinkControl(std::make_unique<TLinkControl>()) {
  setObjectName(QStringLiteral("form_New2018"));
  setWindowTitle(QStringLiteral("Tworzenie rozliczenia"));
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  b_OK = new QPushButton(QStringLiteral("Twórz"), this);
  b_OK->setObjectName(QStringLiteral("b_OK"));
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  b_Cancel->setObjectName(QStringLiteral("b_Cancel"));
  buttons->addWidget(b_OK);
  buttons->addWidget(b_Cancel);
  layout->addLayout(buttons);
  connect(b_OK, &QPushButton::clicked, this, &Tform_New2018::b_OKClick);
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  const auto tab = [this](const char* name, const QString& caption) {
    auto* w = new QWidget(PageControl1);
    w->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    PageControl1->addTab(w, caption);
    return w;
  };
  Tab_home = tab("Tab_home", QStringLiteral("&?"));
  Tab_Podatnik = tab("Tab_Podatnik", QStringLiteral("&Podatnika"));
  Tab_Samotna = tab("Tab_Samotna", QStringLiteral("Osoby samotnie &wychowującej dziecko"));
  Tab_Malzonkowie_R = tab("Tab_Malzonkowie_R", QStringLiteral("Małżonków R&AZEM"));
  Tab_Malzonkowie_O = tab("Tab_Malzonkowie_O", QStringLiteral("Małżonków O&SOBNO"));
  BuildHome();
  PageControl1->setCurrentWidget(Tab_home);
  // Connected only after the tabs and the home page are built: adding the first tab to an empty
  // QTabWidget already emits currentChanged, and the handler needs p_LDQ, which BuildHome creates.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    if (!FChangingTab) PageControl1Change();
  });

  resize(900, 700);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect work = screen->availableGeometry();
    if (height() > work.height()) resize(width(), work.height());
  }
  setMinimumHeight(height());
}

Tform_New2018::~Tform_New2018() = default;

void Tform_New2018::BuildHome() {
  auto* home = new QWidget(Tab_home);
  Tab_home->layout()->addWidget(home);
  auto* grid = new QVBoxLayout(home);
  grid->addWidget(new QLabel(QStringLiteral("Wybierz sposób rozliczenia:"), home));
  // Makes one clickable line of the home page and returns its label, so that info can reuse it and
  // a caller can still add a tool tip.
  const auto choice = [&](const char* name, const QString& caption, auto action) {
    auto* label = new TWizardChoiceLabel(caption, home);
    label->setObjectName(QLatin1String(name));
    connect(label, &TWizardChoiceLabel::clicked, this, action);
    grid->addWidget(label);
    return label;
  };
  choice("Label10", QStringLiteral("Sam podatnik,"), [this] { SetPodatnika(true); });
  choice("Label11", QStringLiteral("Osoba samotnie wychowująca dziecko,"),
         [this] { SetSamotne(true); });
  // Both joint choices open the same tab and differ only in cb_6a. The box is set after SetWspolne
  // because the page, and the box with it, comes into being during the tab change. It is set
  // explicitly either way, since a value remembered from an earlier visit would otherwise remain.
  // The separate and separation kinds share a tab in the same manner.
  choice("Label13", QStringLiteral("Małżonkowie razem,"), [this] {
    SetWspolne(true);
    if (Form_MalzonkowieR) Form_MalzonkowieR->cb_6a->setChecked(false);
  });
  choice("Label14", QStringLiteral("Małżonkowie osobno,"), [this] {
    SetMalzonkow(true);
    if (Form_MalzonkowieO) Form_MalzonkowieO->cb_Separacja->setChecked(false);
  });
  choice("Label1", QStringLiteral("Wdowa / wdowiec - rozliczenie wspólne\nze zmarłym małżonkiem,"),
         [this] {
           SetWspolne(true);
           if (Form_MalzonkowieR) Form_MalzonkowieR->cb_6a->setChecked(true);
         });
  grid->addWidget(
      new QLabel(QStringLiteral("Małżonek zmarł w trakcie lub po roku podatkowym."), home));
  const auto info = [&](const char* name, const QString& caption, const QString& file,
                        const QString& page) {
    auto* label = choice(name, caption, [this, file, page] {
      // An empty file name stands for the treaty table, which picks its archive by year.
      if (file.isEmpty()) {
        ShowTaxTreatyTable(this, 2018);
      } else {
        OpenHTML(this, file, page);
      }
    });
    return label;
  };
  info("Label9", QStringLiteral("Tabela umów z państwami o unikaniu podwójnego opodatkowania"),
       QString(), QString());
  info("Label12",
       QStringLiteral("Kto może rozliczyć dochody jako osoba samotnie wychowująca dziecko?"),
       QStringLiteral("teksty.hta"), QStringLiteral("samotnie.htm"));
  info("Label16", QStringLiteral("Kto może rozliczyć dochody wspólnie z małżonkiem?"),
       QStringLiteral("teksty.hta"), QStringLiteral("razem.htm"));
  info("Label17",
       QStringLiteral("Ujednolicony tekst ustawy o podatku dochodowym od osób fizycznych"),
       QStringLiteral("pdof2018.hta"), QStringLiteral("index.html"));
  info("Label18", QStringLiteral("Ujednolicony tekst ustawy o zryczałtowanym podatku dochodowym"),
       QStringLiteral("zpd2018.hta"), QStringLiteral("index.html"));
  info("Label3", QStringLiteral("O rozliczaniu dochodów uzyskanych za granicą"),
       QStringLiteral("teksty.hta"), QStringLiteral("zagranica.html"));
  info("Label22", QStringLiteral("Jaki formularz wybrać?"), QStringLiteral("teksty.hta"),
       QStringLiteral("jakiform.htm"))
      ->setToolTip(QStringLiteral("Kliknij, aby otworzyć"));
  info("Label4", QStringLiteral("Tabela umów o wymianie informacji w sprawach podatkowych"),
       QStringLiteral("UmowyOWI2018.hta"), QStringLiteral("index.html"));

  // The accounting-office picker, when the layer that has it is built in.
  p_LDQ = LDQDataSelectFactoryRef() ? LDQDataSelectFactoryRef()(home, 2018) : new QWidget(home);
  p_LDQ->setObjectName(QStringLiteral("p_LDQ"));
  grid->addWidget(p_LDQ);
  // Needs p_LDQ in place, as it is used there without a null check; that is why a plain empty
  // widget takes its place when no factory is registered.
  UpdateLDQVisibility();

  if (QBuffer* portal = GetMemFile(QStringLiteral("portal.hta"))) {
    auto archive = std::make_unique<tHTAFile>();
    archive->SetFileName(QStringLiteral("portal.hta"));
    try {
      archive->LoadFromStream(*portal);
      // The member is set only after a complete load. If LoadFromStream throws, PortalHTA stays
      // null and the home page gets a stretch in place of the viewer.
      PortalHTA = std::move(archive);
    } catch (const vaxo::Exception&) {
      // A damaged portal is no portal.
    }
  }
  if (PortalHTA) {
    h_portal = new TPortalViewer(*PortalHTA, home);
    h_portal->setObjectName(QStringLiteral("h_portal"));
    h_portal->setSource(QUrl(QStringLiteral("index.html")));
    grid->addWidget(h_portal, 1);
  } else {
    grid->addStretch(1);
  }
}

void Tform_New2018::OpenHTML(QWidget* owner, const QString& file_name, const QString& page,
                             bool raise_errors) {
  // With raise_errors the caller gets the exception; without it a help file that cannot be shown
  // ends in a message and the wizard goes on.
  try {
    HelpService().ShowHTMLHelp(owner, file_name, page);
  } catch (const vaxo::Exception&) {
    if (raise_errors) throw;
    ShowNotYetAvailable();
  }
}

void ShowTaxTreatyTable(QWidget* owner, int year) {
  // Only these two years have a table to open; 2018, for example, gives "UmowyUPO2018.hta". Any
  // other year ends in the message before a file name is formed.
  if (year != 2017 && year != 2018) {
    ShowNotYetAvailable();
    return;
  }
  Tform_New2018::OpenHTML(owner, QStringLiteral("UmowyUPO%1.hta").arg(year),
                          QStringLiteral("indexUPO.html"));
}

// --- the settlement kind -------------------------------------------------------------

void Tform_New2018::ActivateTab(QWidget* tab) {
  // Qt emits currentChanged inside setCurrentWidget, so the new page exists by the time this
  // returns, and callers rely on that. When the tab is already current nothing is emitted and no
  // page is rebuilt.
  if (PageControl1->currentWidget() == tab) return;
  PageControl1->setCurrentWidget(tab);  // runs the tab change
}

bool Tform_New2018::Podatnika() const { return PageControl1->currentWidget() == Tab_Podatnik; }
void Tform_New2018::SetPodatnika(bool v) {
  // False does nothing here and in the other setters of this kind: a tab can only be left by
  // opening another one.
  if (v) ActivateTab(Tab_Podatnik);
}
bool Tform_New2018::Samotne() const { return PageControl1->currentWidget() == Tab_Samotna; }
void Tform_New2018::SetSamotne(bool v) {
  if (v) ActivateTab(Tab_Samotna);
}
bool Tform_New2018::Wspolne() const { return PageControl1->currentWidget() == Tab_Malzonkowie_R; }
void Tform_New2018::SetWspolne(bool v) {
  if (v) ActivateTab(Tab_Malzonkowie_R);
}
bool Tform_New2018::WspolneWdow() const {
  return Wspolne() && Form_MalzonkowieR != nullptr && Form_MalzonkowieR->cb_6a->isChecked();
}
void Tform_New2018::SetWspolneWdow(bool v) {
  // The value is stored before the tab is opened because PageControl1Change copies it into cb_6a
  // of the page it creates. A page that is already open gets it directly. With false only the flag
  // and the box change and the current tab stays, which lets ShowNewReturnWizard call this
  // unconditionally. SetSeparacja works the same way.
  WspolneWdow_def = v;
  if (Form_MalzonkowieR) Form_MalzonkowieR->cb_6a->setChecked(v);
  if (v) ActivateTab(Tab_Malzonkowie_R);
}
bool Tform_New2018::Malzonkow() const { return PageControl1->currentWidget() == Tab_Malzonkowie_O; }
void Tform_New2018::SetMalzonkow(bool v) {
  if (v) ActivateTab(Tab_Malzonkowie_O);
}
bool Tform_New2018::Separacja() const {
  return Malzonkow() && Form_MalzonkowieO != nullptr &&
         Form_MalzonkowieO->cb_Separacja->isChecked();
}
void Tform_New2018::SetSeparacja(bool v) {
  Separacja_Def = v;
  if (Form_MalzonkowieO) Form_MalzonkowieO->cb_Separacja->setChecked(v);
  if (v) ActivateTab(Tab_Malzonkowie_O);
}

TTypRozliczenia Tform_New2018::ActiveKind() const {
  QWidget* tab = PageControl1->currentWidget();
  if (tab == Tab_Podatnik) return trPodatnika;
  if (tab == Tab_Samotna) return trSamotne;
  // The widow's case and separation are not tabs but check boxes, so the kind depends on the tab
  // and on the box of its page together.
  if (tab == Tab_Malzonkowie_R) return WspolneWdow() ? trWspolneWdow : trWspolne;
  if (tab == Tab_Malzonkowie_O) return Separacja() ? trSeparacja : trMalzonkow;
  return trNieznany;
}

TQuestionPage* Tform_New2018::ActivePage() const {
  // Null on the home tab, and also on a tab just opened whose page is not yet built;
  // PageControl1Change tells by this whether it has to create one.
  QWidget* tab = PageControl1->currentWidget();
  if (tab == Tab_Podatnik) return Form_Podatnik;
  if (tab == Tab_Samotna) return Form_Samotna;
  if (tab == Tab_Malzonkowie_R) return Form_MalzonkowieR;
  if (tab == Tab_Malzonkowie_O) return Form_MalzonkowieO;
  return nullptr;
}

// --- tab change -------------------------------------------------------------------------

void Tform_New2018::FreeInactivePages() {
  QWidget* tab = PageControl1->currentWidget();
  // The holder is looked up before the page is deleted, since the way to it leads through the
  // page: page, viewport, scroll area. The pointer is taken by reference so that the member itself
  // becomes null, which ActivePage and RebuildLinkTable depend on.
  const auto drop = [](auto*& page) {
    // The page sits in a scroll area of its own on the tab.
    QWidget* holder = page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr;
    delete page;
    page = nullptr;
    if (holder != nullptr && holder->inherits("QScrollArea")) delete holder;
  };
  if (Form_Podatnik && tab != Tab_Podatnik) drop(Form_Podatnik);
  if (Form_Samotna && tab != Tab_Samotna) drop(Form_Samotna);
  if (Form_MalzonkowieR && tab != Tab_Malzonkowie_R) {
    // The box dies with the page, so its state is kept for the next time the tab is opened.
    WspolneWdow_def = Form_MalzonkowieR->cb_6a->isChecked();
    drop(Form_MalzonkowieR);
  }
  if (Form_MalzonkowieO && tab != Tab_Malzonkowie_O) {
    Separacja_Def = Form_MalzonkowieO->cb_Separacja->isChecked();
    drop(Form_MalzonkowieO);
  }
}

void Tform_New2018::UpdateLDQVisibility() {
  // Offered only where the accounting-office program was found.
  LocateLDQFolders(2018);
  const TLDQFolders& found = LDQFolders();
  p_LDQ->setVisible(LDQDataSelectFactoryRef() && (found.FormsFound || found.AccessFound));
}

void Tform_New2018::PageControl1Change() {
  UpdateLDQVisibility();
  FLinkControl->Clear();  // its rows point at the pages about to go
  FreeInactivePages();
  QWidget* tab = PageControl1->currentWidget();
  // A tab whose page already exists keeps it, together with the user's answers; only the buttons
  // are set again from the document list. The home tab has no page and takes the same branch.
  if (tab != Tab_home && ActivePage() == nullptr) {
    TWaitCursor wait;
    auto* scroll = new QScrollArea(tab);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    tab->layout()->addWidget(scroll);
    TQuestionPage* page = nullptr;
    if (tab == Tab_Podatnik) {
      Form_Podatnik = new TForm_Podatnik(this, false, scroll);
      page = Form_Podatnik;
      // The same page class serves the taxpayer and the single parent. The taxpayer's tab shows
      // b_PIT28DG and hides b_PIT28N, the single parent's tab does the reverse.
      Form_Podatnik->Button(QStringLiteral("b_PIT28DG"))->show();
      Form_Podatnik->Button(QStringLiteral("b_PIT28N"))->hide();
    } else if (tab == Tab_Samotna) {
      Form_Samotna = new TForm_Podatnik(this, true, scroll);
      page = Form_Samotna;
      // What a single parent cannot file.
      for (const char* name : {"b_PIT36L", "b_PIT28DG", "b_PIT16A", "b_PIT19A", "b_PITZG36L",
                               "b_ORDZU_PIT16A", "b_ORDZU_PIT19A", "b_ORDZU_PIT28",
                               "b_ORDZU_PIT36L", "b_SPRMT_PIT28", "b_SPRMT_PIT36L"}) {
        QToolButton* b = Form_Samotna->Button(QLatin1String(name));
        b->setChecked(false);
        b->hide();
        // Skipping two characters drops the "b_" prefix: "b_PIT36L" gives "PIT36L", from which
        // "l_PIT36L" and "h_PIT36L" are formed. Those companion controls are optional and are
        // hidden only where they are found.
        const QString rest = QLatin1String(name + 2);
        for (const QString& other : {QStringLiteral("l_") + rest, QStringLiteral("h_") + rest})
          if (QWidget* w = Form_Samotna->findChild<QWidget*>(other)) w->hide();
      }
      for (const char* name : {"e_IlePITZG36L", "lc_IlePITZG36L"})
        if (QWidget* w = Form_Samotna->findChild<QWidget*>(QLatin1String(name))) w->hide();
      Form_Samotna->Button(QStringLiteral("b_PIT28N"))->show();
    } else if (tab == Tab_Malzonkowie_R) {
      Form_MalzonkowieR = new TForm_MalzonkowieR(this, scroll);
      page = Form_MalzonkowieR;
      Form_MalzonkowieR->cb_6a->setChecked(WspolneWdow_def);
    } else {
      Form_MalzonkowieO = new TForm_MalzonkowieO(this, scroll);
      page = Form_MalzonkowieO;
      Form_MalzonkowieO->cb_Separacja->setChecked(Separacja_Def);
    }
    scroll->setWidget(page);
    // Comes after the page pointer and its check box are set, because SetBtns works out the kind
    // from them and fills the table with the page's buttons.
    SetBtns();
    page->show();
  } else {
    SetBtns();
  }
  RefreshPage(nullptr);
}

void Tform_New2018::RefreshPage(QAbstractButton* pressed) {
  // The table settles which buttons are enabled before the page adjusts its other controls to
  // them. A null pressed means that no particular button caused the refresh.
  EnabledButtons();
  if (TQuestionPage* page = ActivePage()) page->UpdatePageControls(pressed);
}

// Posted instead of called, so the tab change runs after the current event is finished. The change
// can delete the open page, and with it a control whose handler is still running.
void Tform_New2018::PostTaxpayerTab() { PostWindowMessage(this, WM_USER + 1, kTaxpayerTab); }

void Tform_New2018::customEvent(QEvent* event) {
  const TWindowMessageEvent* message = AsWindowMessage(event);
  if (message == nullptr || message->Msg() != WM_USER + 1) {
    QDialog::customEvent(event);
    return;
  }
  if (message->WParam() == kTaxpayerTab) {
    // When the taxpayer tab is already current, activating it would emit nothing, so the change is
    // run by hand. The page survives this, and SetBtns applies the document list to it once more.
    if (PageControl1->currentWidget() == Tab_Podatnik) {
      PageControl1Change();
    } else {
      ActivateTab(Tab_Podatnik);
    }
  }
  // kScrollHome: the pages scroll on their own tabs and start at the top.
}

void Tform_New2018::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* s = screen()) {
    const QRect work = s->availableGeometry();
    bool fitted = false;
    if (work.width() < width()) {
      resize(work.width(), height());
      move(work.left(), y());
      fitted = true;
    }
    if (work.height() < height()) {
      resize(width(), work.height());
      move(x(), work.top());
      fitted = true;
    }
    if (fitted) PostWindowMessage(this, WM_USER + 1, kScrollHome);
  }
  RefreshPage(nullptr);
}

// --- the link table ------------------------------------------------------------------------

void Tform_New2018::RebuildLinkTable(TTypRozliczenia kind, bool separation) {
  FLinkControl->Clear();
  const auto block = [&](TQuestionPage* page, TWizardPageKind page_kind, bool wanted) {
    // trNieznany lets through whichever page exists; a definite kind lets through only its own.
    // The null test matters for both, since the pages of the other tabs have been deleted.
    if (page == nullptr || !(kind == trNieznany || wanted)) return;
    for (const TLinkRow& r : LinkRows(page_kind, separation)) {
      const auto buttons = [page](const QStringList& names) {
        std::vector<QAbstractButton*> list;
        for (const QString& n : names) list.push_back(page->Button(n));
        return list;
      };
      // A null count control means one copy. The symbol choice is handed over only for a symbol
      // with "%s" in it, as other symbols have nothing to fill in.
      FLinkControl->Add(
          r.Main, page->Button(r.Button), r.Symbol, r.Alias, buttons(r.MainButtons),
          r.CountField.isEmpty() ? nullptr : page->CountField(r.CountField),
          r.Symbol.contains(QLatin1String("%s")) ? page->SymbolChoice(r.Button) : nullptr,
          buttons(r.ExcludeButtons), buttons(r.ExcludeButtons2));
    }
  };
  // Only the open page exists, so the table holds its rows alone.
  block(Form_Podatnik, TWizardPageKind::kPodatnik, kind == trPodatnika);
  block(Form_Samotna, TWizardPageKind::kSamotna, kind == trSamotne);
  block(Form_MalzonkowieR, TWizardPageKind::kMalzonkowieR,
        kind == trWspolne || kind == trWspolneWdow);
  block(Form_MalzonkowieO, TWizardPageKind::kMalzonkowieO,
        kind == trMalzonkow || kind == trSeparacja);
}

void Tform_New2018::SetBtns() {
  // Restores the buttons from the document list. The first table is taken without separation, so
  // it covers the rows separation would leave out, and every button that depends on a main form
  // starts disabled. The table is then narrowed to the actual kind, so that aliases are matched
  // only against rows that kind can use.
  RebuildLinkTable(trNieznany, false);
  for (int i = 0; i < FLinkControl->Count(); ++i) {
    TRLinkControl& row = FLinkControl->GetItems(i);
    row.Button->setEnabled(row.MainButtons.empty());
  }
  TTypRozliczenia kind = ActiveKind();
  if (kind == trMalzonkow && Separacja_Def) kind = trSeparacja;
  if (kind == trWspolne && WspolneWdow_def) kind = trWspolneWdow;
  RebuildLinkTable(kind, kind == trSeparacja);
  for (int d = 0; d < FDocumentList->Count(); ++d) {
    const TRDocumentList& doc = FDocumentList->GetItems(d);
    TRLinkControl* row = FLinkControl->ItemByAlias(doc.Alias);
    if (row == nullptr) continue;
    if (row->CountControl != nullptr) {
      // The copy number is found by trying each k until the filled alias equals the document's.
      // The count is only ever raised, so documents for copies 1, 2 and 3 bring it to at least 3
      // in whatever order they are listed.
      for (int k = row->CountControl->minimum(); k <= row->CountControl->maximum(); ++k)
        if (ReplaceCopyPlaceholders(row->Alias, k) == doc.Alias) {
          if (row->Count() < k) row->SetCount(k);
          break;
        }
    }
    if (row->SymbolCharControl != nullptr) {
      for (int item = 0; item < row->SymbolCharControl->count(); ++item) {
        const QString values = PrintFormatValues(item);
        if (values.isEmpty()) continue;
        // The probe shares the row's symbol and choice control, so FilledSymbol gives the name
        // that the item just selected would produce. A match leaves that item selected; otherwise
        // the earlier index is put back before the next try. If nothing matches, the choice ends
        // as it began.
        TRLinkControl probe;
        probe.Symbol = row->Symbol;
        probe.SymbolCharControl = row->SymbolCharControl;
        const int was = row->SymbolCharControl->currentIndex();
        row->SymbolCharControl->setCurrentIndex(item);
        if (probe.FilledSymbol() == doc.FileName) break;
        row->SymbolCharControl->setCurrentIndex(was);
      }
    }
    // This pass presses only the buttons that need no main form, as the others are still disabled.
    // The annexes follow in the next loop, once the main forms are down.
    if (row->Button->isEnabled()) row->Button->setChecked(true);
  }
  for (int d = 0; d < FDocumentList->Count(); ++d) {
    TRLinkControl* row = FLinkControl->ItemByAlias(FDocumentList->GetAliases(d));
    if (row == nullptr) continue;
    row->Button->setChecked(true);
    // Refreshed after each press and not once at the end, so that the effect of one button on the
    // others is in place before the next document is handled.
    RefreshPage(nullptr);
  }
  // Presses work on the unfiltered table; b_OKClick narrows it to the kind again before it creates
  // anything.
  RebuildLinkTable(trNieznany, false);
}

// --- presses and "Twórz" --------------------------------------------------------------------

void Tform_New2018::b_Click(QAbstractButton* sender) {
  // Normally the press is turned into a toggle here. With NoClick set the button's state is taken
  // as it stands, and the flag is used up by this one press.
  if (!NoClick) sender->setChecked(!sender->isChecked());
  NoClick = false;
  TQuestionPage* page = ActivePage();
  // Exclusive buttons give way before the table spreads the release.
  if (page != nullptr && sender->isChecked()) page->UpdatePageControls(sender);
  RefreshPage(sender);
}

void Tform_New2018::CollectMains(const TRLinkControl& row, std::vector<int>& mains) const {
  // Gathers the ids of the documents an annex is to be attached to, following the buttons upwards.
  // If annex B belongs to annex A, and A to main form M, the call for B meets A, which is neither
  // top-level nor Main, and recurses; the call for A reaches M and takes its ids. B thus hangs on
  // M, not on A. The ids must already exist, so rows of main forms have to be processed first. A
  // main form that was not pressed has no ids and adds nothing, and a disabled row yields an empty
  // result.
  for (QAbstractButton* main_button : row.MainButtons) {
    if (!row.Enabled()) break;
    const TRLinkControl* main_row = FLinkControl->ItemByButton(main_button);
    if (main_row == nullptr) continue;
    // A top-level form always qualifies. A row with main forms of its own does so only while one
    // of them is active and the row itself is enabled.
    const bool qualifies =
        main_row->MainButtons.empty() || (main_row->AnyMainActive() && main_row->Enabled());
    if (!qualifies) continue;
    if (!main_row->MainButtons.empty() && !main_row->Main) {
      // An annex of an annex goes with the main forms of its parent annex.
      CollectMains(*main_row, mains);
    } else {
      mains.insert(mains.end(), main_row->ID.begin(), main_row->ID.end());
    }
  }
}

void Tform_New2018::CreateRowForms(TRLinkControl& row, const std::vector<int>& mains) {
  if (!IsActiveButton(row.Button) || !row.Enabled()) return;
  // A pressed row makes at least one document, even when its count reads 0.
  const int copies = std::max(row.Count(), 1);
  const QString symbol = row.FilledSymbol();
  // Decides what the number in the alias counts. Ordinarily it is the copy: a count of 3 with
  // mains {4, 7} gives three documents, each attached to both. With "_M%N" it is the position of
  // the main form: one copy with the same mains gives document 1 for id 4 and document 2 for id 7.
  // An empty mains then creates nothing.
  const bool per_main = row.Alias.contains(QLatin1String("_M%N"));
  for (int k = 1; k <= copies; ++k) {
    if (!per_main) {
      row.AddID(FDocumentList->Add(ReplaceCopyPlaceholders(row.Alias, k), symbol, mains));
      continue;
    }
    for (std::size_t i = 0; i < mains.size(); ++i)
      row.AddID(FDocumentList->Add(ReplaceCopyPlaceholders(row.Alias, static_cast<int>(i) + 1),
                                   symbol, {mains[i]}));
  }
}

void Tform_New2018::b_OKClick() {
  TQuestionPage* page = ActivePage();
  // Settles the page's controls before the table is read, so the documents come from their final
  // state.
  if (page != nullptr) page->UpdatePageControls(nullptr);
  if (PageControl1->currentWidget() == Tab_home || page == nullptr) {
    DialogService().MessageBox(this, QStringLiteral("Wybierz sposób rozliczenia !"),
                               QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
    return;
  }
  {
    TWaitCursor wait;
    // The list may still hold the set being modified. That served only to preset the buttons, and
    // from here on the pressed buttons alone decide what the set contains.
    FDocumentList->Clear();
    const TTypRozliczenia kind = ActiveKind();
    // Fresh rows carry no ids from an earlier attempt, and with separation the rows that kind
    // leaves out are gone.
    RebuildLinkTable(kind, kind == trSeparacja);
    EnabledButtons();
    for (int i = 0; i < FLinkControl->Count(); ++i) {
      TRLinkControl& row = FLinkControl->GetItems(i);
      // Rows without main buttons, and those marked Main, get their documents with no parents.
      // Their ids are what CollectMains reads for the annexes further down, so the table order
      // must keep main forms ahead of their annexes.
      if (row.MainButtons.empty() || row.Main) {
        CreateRowForms(row, {});
        continue;
      }
      std::vector<int> mains;
      CollectMains(row, mains);
      // An annex whose main forms produced no document is left out without a message.
      if (!mains.empty()) CreateRowForms(row, mains);
    }
  }
  if (FDocumentList->Count() == 0) {
    AppMessageBox(QStringLiteral("Nie wybrano zeznania!"), QStringLiteral("UWAGA!"),
                  MB_OK | MB_ICONERROR);
    // Returns without accept, so the dialog stays open and the user can go on choosing.
    return;
  }
  accept();
}

void Tform_New2018::OpenHelpToDoc(const QString& symbol) {
  // Form help is read through a document window; with none open there is
  // nothing to read it with.
  if (TFrame_FormulWindow::OpenWindows().empty()) return;
  TFrame_FormulWindow* window = TFrame_FormulWindow::OpenWindows().front();
  const auto open = [&](const QString& project) {
    return window->OpenHelpToDoc(project, this, QString());
  };
  // The symbol itself is tried first and the module's file name second. Only when both fail, or no
  // module is known, does the user get the message.
  if (open(symbol)) return;
  // The project may be known under its module's file name.
  TPITUnitManager* modules = FormulUnitManager();
  TRPITUnitManager* module = modules != nullptr ? modules->GetRPIT(symbol) : nullptr;
  if (module != nullptr && open(module->FileName())) return;
  ShowNotYetAvailable();
}

TLDQDataSelectFactory& LDQDataSelectFactoryRef() {
  // A local static is built on first use, so a factory can be registered even during static
  // initialization elsewhere. Until then it is empty and tests as false, which BuildHome and
  // UpdateLDQVisibility check.
  static TLDQDataSelectFactory factory;
  return factory;
}

void SetLDQDataSelectFactory(TLDQDataSelectFactory factory) {
  LDQDataSelectFactoryRef() = std::move(factory);
}

// --- the main window's entry ---------------------------------------------------------------

bool ShowNewReturnWizard(QWidget* main_window, QWidget* owner_window, TDocumentList* documents,
                         bool modification, bool& taxpayer, bool& joint, bool& widow_joint,
                         bool& single_parent, bool& separately, bool& separation,
                         QStringList* link_data, TZestawVaxoCalc*& library_set) {
  // With no list to fill the call ends like a cancelled dialog and leaves the flags untouched.
  if (documents == nullptr) return false;
  std::unique_ptr<Tform_New2018> wizard;
  {
    TWaitCursor wait;
    wizard = std::make_unique<Tform_New2018>(owner_window);
    if (owner_window != nullptr) SetWindowOwner(wizard.get(), owner_window);
    wizard->PITWindow_Form = main_window;
    wizard->setWindowTitle(
        modification ? QStringLiteral("Modyfikacja: Dołącz lub usuń załączniki!")
                     : QStringLiteral("Wybierz zeznanie i załączniki do nowego zestawu!"));
    // Copied before any tab is opened, because opening one already runs SetBtns, which reads this
    // list. The caller's own list stays unchanged until the dialog is accepted.
    if (modification) wizard->DocumentList().Assign(documents);
    // Each true flag opens its tab, so with several set the last call wins: taxpayer over
    // separation, then separately, single parent, widow's joint and plain joint. The two calls
    // made without a condition also pass false on to their check boxes.
    if (joint) wizard->SetWspolne(true);
    wizard->SetWspolneWdow(widow_joint);
    wizard->SetZestawVaxoCALC(library_set);
    if (single_parent) wizard->SetSamotne(true);
    if (separately) wizard->SetMalzonkow(true);
    wizard->SetSeparacja(separation);
    if (taxpayer) wizard->SetPodatnika(true);
    // Needed once more because the setters may have changed a check box on a tab that was already
    // open, as when joint and widow_joint are both true; that alone does not rebuild the buttons.
    wizard->SetBtns();
  }
  const bool ok = DialogService().ExecDialog(*wizard) == QDialog::Accepted;
  if (ok) {
    documents->Assign(&wizard->DocumentList());
    // Written only after acceptance, so cancelling keeps the caller's values. The flags overlap:
    // Wspolne looks only at the tab, so joint is true for the widow's case too, and separately is
    // likewise true under separation.
    joint = wizard->Wspolne();
    widow_joint = wizard->WspolneWdow();
    single_parent = wizard->Samotne();
    separately = wizard->Malzonkow();
    separation = wizard->Separacja();
    taxpayer = wizard->Podatnika();
  }
  // Handed back after a cancel as well, like the link data below; only the list and the flags
  // depend on acceptance.
  library_set = wizard->ZestawVaxoCALC();
  // The picker's lines are the run's: a choice made in an earlier wizard
  // still counts.
  wizard->LinkData = LDQDataSelectLinks();
  if (link_data != nullptr) *link_data = wizard->LinkData;
  return ok;
}

}  // namespace app
