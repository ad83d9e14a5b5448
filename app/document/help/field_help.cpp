#include "app/document/help/field_help.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QWidget>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/source/source_element.h"
#include "app/document/utils/formul_utils.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/resources/resource_lookup.h"
#include "app/framework/util/system/folders.h"
#include "shared/codepage1250.h"
#include "shared/exception.h"

namespace app {

namespace {

struct THelpIndexState {
  std::unique_ptr<vaxo::TStringList> Index;
  std::unique_ptr<THTMLHelpPopupmenu> LastMenu;
};

THelpIndexState& HelpState() {
  static THelpIndexState state;
  return state;
}

void LoadHelpIndex() {
  THelpIndexState& st = HelpState();
  if (st.Index) return;
  st.Index = std::make_unique<vaxo::TStringList>();
  const THelpServices& hs = HelpServices();
  const QString name = HelpArchiveName();
  QByteArray entry;
  bool read = false;
  if (const QString file = ProgramOwnFile(name, {QStringLiteral("HTML")}); !file.isEmpty()) {
    read =
        hs.CopyEntryFromFile && hs.CopyEntryFromFile(file, QStringLiteral("helpindex.txt"), entry);
  } else if (ResourceExists(name)) {
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    if (LoadResourceToStream(name, archive))
      read = hs.CopyEntryFromData &&
             hs.CopyEntryFromData(archive.data(), QStringLiteral("helpindex.txt"), entry);
  }
  if (read) st.Index->SetText(vaxo::TextBytesToUtf8(entry.toStdString()));
}

// One guarded attempt to open a page.
bool TryShow(QWidget* Window, const QString& HelpFile, const QString& Page,
             const QString& Bookmark) {
  const THelpServices& hs = HelpServices();
  if (!hs.ShowHTMLHelp) return false;
  try {
    return hs.ShowHTMLHelp(Window, HelpFile, Page, Bookmark);
  } catch (...) {
    // A page that cannot be shown only moves the search on.
    return false;
  }
}

bool FieldHelpCopyEntry(const tHTAFile& archive, const QString& entry, QByteArray& out) {
  if (!archive.HasEntry(entry)) return false;
  QBuffer page;
  page.open(QIODevice::WriteOnly);
  archive.CopyToStream(page, entry);
  out = page.data();
  return true;
}

}  // namespace

THelpServices& HelpServices() {
  static THelpServices services = [] {
    THelpServices s;
    s.CopyEntryFromFile = [](const QString& FileName, const QString& Entry, QByteArray& Out) {
      try {
        tHTAFile archive;
        archive.LoadFromFile(FileName);
        return FieldHelpCopyEntry(archive, Entry, Out);
      } catch (const vaxo::Exception&) {
        return false;
      }
    };
    s.CopyEntryFromData = [](const QByteArray& Archive, const QString& Entry, QByteArray& Out) {
      try {
        tHTAFile archive;
        QBuffer data;
        data.setData(Archive);
        data.open(QIODevice::ReadOnly);
        archive.LoadFromStream(&data);
        return FieldHelpCopyEntry(archive, Entry, Out);
      } catch (const vaxo::Exception&) {
        return false;
      }
    };
    s.ShowHTMLHelp = [](QWidget* Sender, const QString& HelpFile, const QString& Page,
                        const QString& Bookmark) {
      return ShowHTMLHelp(Sender, HelpFile, Page, Bookmark) != nullptr;
    };
    s.ShowHTMLStringInHelp = [](QWidget* Sender, const QString& Html,
                                const THelpServices::TLinkClick& OnLinkClick) {
      TForm_HTML* window = ShowHTMLStringInHelp(Sender, Html);
      if (window != nullptr && OnLinkClick)
        window->OnHotSpotClick = [OnLinkClick](TForm_HTML&, const QString& Link, bool& Handled) {
          Handled = OnLinkClick(Link);
        };
    };
    return s;
  }();
  return services;
}

QString HelpArchiveName() {
  return QStringLiteral("HELP") + ProgramName() + QStringLiteral(".HTA");
}

QString HelpIndexLookup(const QString& Name) {
  LoadHelpIndex();
  const QString value = QString::fromStdString(HelpState().Index->Values(Name.toStdString()));
  return value.isEmpty() ? Name : value;
}

void FinalizeFieldHelp() {
  HelpState().LastMenu.reset();
  HelpState().Index.reset();
}

TFormulField* FieldWithHelpLink(TFormulField* Field) {
  for (TFormulField* f = Field; f; f = f->MainField() != f ? f->MainField() : nullptr) {
    const TFormulData* d = f->FormulData();
    if (!f->HelpLink().isEmpty() && d && !d->HelpFileName().isEmpty()) return f;
  }
  return nullptr;
}

THTMLHelpPopupmenu* LastHelpPopupmenu() { return HelpState().LastMenu.get(); }

bool ShowFieldHelp(QWidget* Window, QWidget* Control, TFormulField* Field,
                   TRTabPomocyEx* RTabPomocyEx) {
  if (!Field || !Field->FormulData()) return false;
  LoadHelpIndex();
  TFormulData* doc = Field->FormulData();
  if (RTabPomocyEx && (RTabPomocyEx->PodstawaPrawnaExists() || RTabPomocyEx->PomocExExists())) {
    auto& last = HelpState().LastMenu;
    last.reset();
    last = std::make_unique<THTMLHelpPopupmenu>(Window, Control, Field, RTabPomocyEx);
    QWidget* anchor = QApplication::focusWidget();
    if (Control && anchor != Control && !Control->isAncestorOf(anchor)) anchor = Window;
    if (FieldWithHelpLink(Field)) last->AddItem(QStringLiteral("\"Broszura informacyjna\""), 3);
    if (RTabPomocyEx->PomocExExists()) last->AddItem(QStringLiteral("Dodatkowe informacje"), 2);
    if (RTabPomocyEx->PodstawaPrawnaExists()) last->AddItem(QStringLiteral("Podstawa prawna"), 1);
    last->Popup(anchor);
    return true;
  }
  const QString archive = HelpArchiveName();
  const QString S = doc->ProjectSymbol();
  const QString link = Field->HelpLink();
  const QString htm = QStringLiteral(".htm");
  if (!link.isEmpty() && TryShow(Window, archive, HelpIndexLookup(S + u'_' + link + htm), {}))
    return true;
  if (TryShow(Window, archive, HelpIndexLookup(S + u'_' + Field->Symbol() + htm), {})) return true;
  if (!link.isEmpty() && TryShow(Window, archive, HelpIndexLookup(S + htm), link)) return true;
  if (TryShow(Window, archive, HelpIndexLookup(S + htm),
              Field->Symbol() + u'_' + Field->SubSymbol()))
    return true;
  if (!link.isEmpty() && !doc->HelpFileName().isEmpty() &&
      TryShow(Window, doc->HelpFileName(), doc->HelpIndexFileName(), link))
    return true;
  return false;
}

THTMLHelpPopupmenu::THTMLHelpPopupmenu(QWidget* Window, QWidget* Control, TFormulField* Field,
                                       TRTabPomocyEx* RTabPomocyEx)
    : FPopup(std::make_unique<QMenu>()),
      FSenderwindow(Window),
      FSenderControl(Control),
      FField(Field),
      FRTabPomocyEx(RTabPomocyEx) {}

THTMLHelpPopupmenu::~THTMLHelpPopupmenu() = default;

void THTMLHelpPopupmenu::AddItem(const QString& Tx, int ID) {
  QAction* a = FPopup->addAction(Tx);
  a->setData(ID);
  QObject::connect(a, &QAction::triggered, FPopup.get(), [this, ID] { ItemClick(ID); });
}

void THTMLHelpPopupmenu::Popup(QWidget* ParentControl) {
  const QPoint at =
      ParentControl ? ParentControl->mapToGlobal(QPoint(0, ParentControl->height())) : QPoint(0, 0);
  FPopup->popup(at);
}

void THTMLHelpPopupmenu::ShowHtml(const QString& Title, const QString& Html) {
  QString title = Title;
  if (FField) title += QStringLiteral(" dla poz. ") + FField->ExtSymbol();
  const QString text =
      QStringLiteral("<head><title>%1</title></head><html>%2</html>").arg(title, Html);
  if (HelpServices().ShowHTMLStringInHelp)
    HelpServices().ShowHTMLStringInHelp(FSenderwindow, text, {});
}

void THTMLHelpPopupmenu::ItemClick(int ID) {
  switch (ID) {
    case 1:
      if (FRTabPomocyEx && FRTabPomocyEx->PodstawaPrawnaExists())
        ShowHtml(QStringLiteral("Podstawa prawna"), FRTabPomocyEx->PodstawaPrawna());
      break;
    case 2:
      if (FRTabPomocyEx && FRTabPomocyEx->PomocExExists())
        ShowHtml(QStringLiteral("Dodatkowe informacje"), FRTabPomocyEx->PomocEx());
      break;
    case 3:
      if (TFormulField* f = FieldWithHelpLink(FField))
        ShowFieldHelp(FSenderwindow, FSenderControl, f, nullptr);
      break;
    default:
      break;
  }
}

}  // namespace app
