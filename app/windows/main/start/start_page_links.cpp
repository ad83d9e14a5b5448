/*
 * Serves the links of the help pages and of the start page, and words the mail that carries a
 * return. PITWindowPageRequest turns a page name into keys and FindHTMLFromPodstawaPrawna turns
 * the keys into a page. In TInfoTopFrame a click goes to LinkClicked, which tries the commands,
 * then web and mail addresses, then the frame's own pages and last OnOpenHTML. Pages built at run
 * time lie in FAddedPages and win over archive entries of the same name.
 */
#include "app/windows/main/start/start_page_links.h"

#include <QBuffer>
#include <QFileInfo>
#include <QUrlQuery>
#include <string>

#include "app/framework/help/hta_file.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/safe_links.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/document/document_file.h"
#include "app/windows/main/info/info_windows.h"
#include "app/windows/main/pit_window.h"
#include "shared/exception.h"

namespace app {
namespace {

struct TLegalBasisPage {
  const char* page;
  const char* keys;
};

constexpr TLegalBasisPage kLegalBasisPages[] = {
    {"jakiform.htm",
     "{7FE5C7B3-5C14-4098-845E-D4DC8F759DFD}\r\n{060528FF-2629-4470-A50B-00880F18E13A}\r\n"
     "{A09465FA-A482-4734-9C82-58A374F82C06}\r\n{6C3AA83A-00E8-4e52-BCDA-D964CCE2E383}\r\n"
     "{B1D7FB57-520A-4d1f-8D74-5EA983272104}\r\n{4F681274-AD21-411e-B13C-C185376CEF76}"},
    {"samotnie.htm", "{EF8C8D50-A9DA-41dd-84F1-98295E01EE76}"},
    {"razem.htm", "{1127F509-03AA-46e7-8104-9A8DB1591ED4}"},
    {"zagranica.html", "{70218C22-C6E3-4c92-A96E-FB62E1D23CFF}"},
    {"ZAP-3.htm", "{8283A204-CF28-4abd-BD9B-4D3056C69C2B}"},
};

}  // namespace

QString LegalBasisKeysOfPage(const QString& page) {
  for (const TLegalBasisPage& p : kLegalBasisPages)
    if (page == QLatin1String(p.page)) return QString::fromLatin1(p.keys);
  return {};
}

QString FindHTMLFromPodstawaPrawna(const QString& keys) {
  const TVaxoUtilsGlobalRec* rec = UtilsGlobalRecOrNull();
  if (rec == nullptr) return {};
  TWaitCursor busy;
  QString text;
  try {
    // Each lookup runs when the ones before it gave nothing. One try covers all four, so an
    // exception in an early one also skips the rest.
    text = rec->PodstawaPrawnaOf(keys, QString(), nullptr);
    if (text.isEmpty()) text = rec->PodstawaPrawnaOf(QString(), keys, nullptr);
    if (text.isEmpty()) text = rec->PlikiPomocyOf(keys, QString(), nullptr);
    if (text.isEmpty()) text = rec->PlikiPomocyOf(QString(), keys, nullptr);
  } catch (const vaxo::Exception&) {
    // A text the library cannot give is an empty page.
    return {};
  }
  return text.isEmpty() ? text : rec->ConvertPomocToHTML(text);
}

// Handled says whether the name is in the table, the result whether the answer went out. An
// unknown name gives false for both; a table page without text is handled, writes nothing and
// gives true.
bool PITWindowPageRequest(const QString& Name, QIODevice& Stream, bool& Handled) {
  Handled = false;
  const QString keys = LegalBasisKeysOfPage(Name);
  if (keys.isEmpty()) return false;
  Handled = true;
  const QString html = FindHTMLFromPodstawaPrawna(keys);
  if (html.isEmpty()) return true;
  // The length is counted after encoding, and a short write makes the result false.
  const std::string bytes = Cp1250WithReferences(html);
  return Stream.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

// One object for the whole program, returned by reference so that its two callbacks can be
// replaced; until then both show the "not available" message.
TOPPListWindow& OPPListWindow() {
  static TOPPListWindow window{
      [](QWidget*, const QString&, const QString&) { ShowTextNotAvailable(); },
      [](QWidget*, const QString&) { ShowTextNotAvailable(); }};
  return window;
}

// Just the lines added count toward the limit, not the organisations skipped. With count 2, a list
// of A, B, C and a page that names A, the result holds B and C.
QString GeneratedOPPList(const QString& pageText, int count) {
  QString list;
  int produced = 0;
  for (const QString& krs : OPPKRSList()) {
    if (count > 0 && produced >= count) break;
    const QString name = OPPNameByKRS(krs);
    // The test for an empty name is needed because a text contains the empty string, which would
    // drop the organisations without a known name.
    if (pageText.contains(krs) || (!name.isEmpty() && pageText.contains(name))) continue;
    list += QStringLiteral("<li><a href=\"cmd:spisopp.krs%1\">%2</a></li>").arg(krs, name);
    ++produced;
  }
  return list;
}

// --- the start page's page frame -----------------------------------------------------

TInfoTopFrame::TInfoTopFrame(QWidget* parent) : QTextBrowser(parent) {
  setObjectName(QStringLiteral("l_InfoTop"));
  // Stops the browser from following links itself, so that LinkClicked alone decides what a click
  // does.
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { LinkClicked(url.toString()); });
}

// Defined here because the header merely declares tHTAFile, and the unique_ptr needs the complete
// type to delete it.
TInfoTopFrame::~TInfoTopFrame() = default;

// The image is parsed into a new archive that replaces the old one on success, so a bad image
// leaves the frame as it was. The added pages are then dropped, as they were built from the former
// archive.
bool TInfoTopFrame::LoadArchive(const QByteArray& image) {
  auto archive = std::make_unique<tHTAFile>();
  try {
    QByteArray copy = image;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    archive->LoadFromStream(buffer);
  } catch (const vaxo::Exception&) {
    return false;
  }
  archive->SetFileName(QStringLiteral("infoTop.hta"));
  FArchive = std::move(archive);
  FAddedPages.clear();
  return true;
}

bool TInfoTopFrame::HasPage(const QString& page) const {
  // Added pages are stored under lower-case names, while the archive is asked with the name as
  // given.
  return FAddedPages.count(page.toLower()) > 0 || (FArchive && FArchive->HasEntry(page));
}

QString TInfoTopFrame::PageText(const QString& page) const {
  const auto added = FAddedPages.find(page.toLower());
  if (added != FAddedPages.end()) return added->second;
  if (!FArchive || !FArchive->HasEntry(page)) return {};
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  FArchive->CopyToStream(buffer, page);
  return DecodeTextBytes(buffer.data());
}

// When the page is missing, both the text on show and FCurrent stay as they were.
bool TInfoTopFrame::ShowPage(const QString& page) {
  if (!HasPage(page)) return false;
  setHtml(PageText(page));
  FCurrent = page;
  return true;
}

// For "count=5,file=lista.htm" the loop sets count to 5 and file to "lista.htm". The order is
// free, unknown names are ignored and a repeated name takes its last value. A count that is no
// number becomes 0, which means no limit. The result is false just when no file is named.
bool TInfoTopFrame::TworzSpis(const QString& params) {
  int count = 0;
  QString file;
  for (const QString& item : params.toLower().split(u',', Qt::SkipEmptyParts)) {
    const qsizetype eq = item.indexOf(u'=');
    // Without "=" the position is -1 and left returns the whole item, so a bare word becomes a
    // name with an empty value.
    const QString name = item.left(eq).trimmed();
    const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
    if (name == QLatin1String("count")) count = value.toInt();
    if (name == QLatin1String("file")) file = value;
  }
  if (file.isEmpty()) return false;
  // Kept in lower case, since it is used unchanged as the key under which HasPage and PageText
  // look.
  const QString generated = QStringLiteral("spisopp.html");
  // A second click shows the list made the first time.
  if (!HasPage(generated)) {
    QString page = PageText(file);
    page.replace(QStringLiteral("%spisopp%"), GeneratedOPPList(page, count));
    FAddedPages[generated] = page;
  }
  ShowPage(generated);
  return true;
}

// The prefix "cmd:spisopp.krs" has 15 characters, so "cmd:spisopp.krs0000123456" passes on
// "0000123456". The plain "cmd:spisopp" is compared whole, so it does not catch longer commands.
bool TInfoTopFrame::LinkClicked(const QString& link) {
  if (link.left(15).compare(QStringLiteral("cmd:spisopp.krs"), Qt::CaseInsensitive) == 0) {
    OPPListWindow().ShowDescription(window(), link.mid(15));
    return true;
  }
  if (link.compare(QStringLiteral("cmd:spisopp"), Qt::CaseInsensitive) == 0) {
    OPPListWindow().ShowList(window(), QStringLiteral("Spis wybranych OPP"), QString());
    return true;
  }
  // A command without a file makes TworzSpis return false, and the link falls through to the steps
  // below.
  if (link.left(14).compare(QStringLiteral("cmd:tworzspis?"), Qt::CaseInsensitive) == 0 &&
      TworzSpis(link.mid(14)))
    return true;
  // The frame's own handling: web and mail addresses leave the program,
  // pages of its archive show in it.
  if (IsSafeLink(link)) return OpenSafeLink(link);
  QString page = link;
  // The part from "#" on is cut for the lookup: "index.html#top" asks for "index.html". A bare
  // "#top" leaves an empty name, which is not handed to OnOpenHTML.
  const qsizetype hash = page.indexOf(u'#');
  if (hash >= 0) page.truncate(hash);
  if (ShowPage(page)) return true;
  if (!page.isEmpty() && !page.startsWith(QStringLiteral("cmd:"), Qt::CaseInsensitive) &&
      OnOpenHTML) {
    OnOpenHTML(QStringLiteral("infoTop.hta"), page);
    return true;
  }
  return false;
}

// --- mail with data -------------------------------------------------------------------

QString MailDataFileName(const QString& dataFileName, const QString& defaultName,
                         const QString& proposedName) {
  // A saved file keeps its own name and extension; the fallbacks serve a return without a file. A
  // default name "PIT-37;a" gets the extension added and then becomes "PIT-37 a" before it.
  QString name = QFileInfo(dataFileName).fileName();
  if (name.isEmpty()) {
    name = defaultName.trimmed();
    if (name.isEmpty()) name = proposedName.trimmed();
    if (name.isEmpty()) name = QStringLiteral("Zeznanie");
    if (!name.endsWith(DocumentExtension(), Qt::CaseInsensitive)) name += DocumentExtension();
  }
  name.replace(u',', u' ');
  name.replace(u';', u' ');
  return name;
}

QString MailDataSubject(const QString& fileName) {
  // Cuts the folder and the last extension, so dots earlier in the name stay in the subject.
  return QStringLiteral("Zeznanie(a) ") + QFileInfo(fileName).completeBaseName();
}

QString MailDataBody() {
  return QStringLiteral(
             "To jest plik danych z zeznaniem podatkowym, który może być otwarty przy pomocy "
             "programu \"%1\" do pobrania z %2 .")
      .arg(ApplicationTitle(), ProductSite() + QStringLiteral("/link/vaxo2018ng.php/"));
}

}  // namespace app
