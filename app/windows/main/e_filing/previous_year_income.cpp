#include "app/windows/main/e_filing/previous_year_income.h"

#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app/framework/help/html_frame.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/imports/import_2017.h"
#include "app/modules/library/last_year_library.h"
#include "app/windows/catalogue/saved_returns_window.h"
#include "app/windows/main/pit_window.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {
namespace {

const QString kKwotaPrzychoduCmd = QStringLiteral("KwotaPrzychodu");

// One kind of last year's return: its persons' positions and the titles of
// its paragraph.
struct TIncomeReturnKind {
  const char* symbol;
  const char* root;      // the analytic path's head, up to the person
  const char* taxpayer;  // the taxpayer's part, empty when the root names him
  const char* spouse;    // the spouse's part; none for returns of one person
  const char* income;    // the income's path after the person's part
  const char* secondIncome;
  const char* jointGroup;  // the group that tells a joint return; none for others
  const char* name;        // "PIT-37" as the titles write it
};

const TIncomeReturnKind kIncomeReturnKinds[] = {
    {"PIT37_24", "PIT37.PIT36PIT37", ".Podatnik", ".Malzonek", ".PIT36PIT37_RazemPrzych.Kwota",
     nullptr, "PIT37.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny",
     "PIT-37"},
    {"PIT36_25", "PIT36.PIT36PIT37", ".Podatnik", ".Malzonek", ".PIT36PIT37_RazemPrzych.Kwota",
     nullptr, "PIT36.PIT36PIT37.PIT36PIT37_SposOpodatkowania.OpodatkowIndywidualne.Logiczny",
     "PIT-36"},
    {"P36L_14", "PIT36L", "", nullptr, ".PIT36L_PrzychDG.Kwota", ".PIT36L_PrzychDSPR.Kwota",
     nullptr, "PIT-36L"},
    {"PIT38_12", "PIT38", "", nullptr, ".PIT38_RazemPrzych.Kwota", nullptr, nullptr, "PIT-38"},
    {"PIT39_8", "PIT39", "", nullptr, ".PIT39_Przychod.Kwota", nullptr, nullptr, "PIT-39"},
    {"P28_20", "PIT28", "", nullptr, ".PIT28_RazemOgolemPrzychody.Kwota", nullptr, nullptr,
     "PIT-28"},
};

const TIncomeReturnKind* IncomeReturnKind(const QString& Symbol) {
  for (const TIncomeReturnKind& k : kIncomeReturnKinds)
    if (Symbol == QLatin1String(k.symbol)) return &k;
  return nullptr;
}

struct TIncomeBlock {
  QString Symbol, Alias;
  QStringList Lines;
};

// The blocks of the file up to the first one that cannot be read.
std::vector<TIncomeBlock> IncomeBlocks(const QString& FileName) {
  std::vector<TIncomeBlock> blocks;
  try {
    // The same budget as the import's: a small file of blocks that each
    // inflate to the block limit would otherwise take gigabytes.
    vaxo::TK3VSettings settings;
    settings.MaxFileMB = kMaxFileMB2017;
    const auto file = vaxo::TK3VFile::Create(FileName.toStdString(), false, settings);
    file->First();
    while (!file->Eof()) {
      vaxo::TStringList strings;
      file->LoadBlock(strings);
      if (file->Err() != 0) break;
      if (file->InfoBlock().IsBin) continue;
      TIncomeBlock block;
      for (int i = 0; i < strings.Count(); ++i) {
        const QString line = QString::fromStdString(strings[i]);
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        block.Lines.append(line);
        const QString name = line.left(eq);
        if (name.compare(QLatin1String("ProjectSymbol"), Qt::CaseInsensitive) == 0)
          block.Symbol = line.mid(eq + 1).trimmed().toUpper();
        else if (name.compare(QLatin1String("alias"), Qt::CaseInsensitive) == 0)
          block.Alias = line.mid(eq + 1).trimmed().toUpper();
      }
      if (block.Alias.isEmpty()) block.Alias = block.Symbol;
      blocks.push_back(std::move(block));
    }
  } catch (const vaxo::Exception&) {
    // What was read before the damage stays.
  }
  return blocks;
}

QString IncomeLinkTarget(QString Amount) {
  Amount.remove(u' ');
  Amount.remove(QChar(0x00A0));
  Amount.replace(u',', u'.');
  return QStringLiteral("cmd:") + kKwotaPrzychoduCmd + u'?' + Amount.toHtmlEscaped();
}

// ": " and the link of each income; an empty income shows "0,00".
QString IncomeLinks(QString A, QString B) {
  if (A.isEmpty() && !B.isEmpty()) std::swap(A, B);
  if (A.isEmpty()) A = QStringLiteral("0,00");
  QString html = QStringLiteral(": <a href=\"") + IncomeLinkTarget(A) + QStringLiteral("\"><b>") +
                 A.toHtmlEscaped() + QStringLiteral("</b> </a> zł");
  if (!B.isEmpty())
    html += QStringLiteral("lub <a href=\"") + IncomeLinkTarget(B) + QStringLiteral("\"><b>") +
            B.toHtmlEscaped() + QStringLiteral(" </b> </a> zł");
  return html;
}

// The paragraph of one block; empty for a block of no listed return.
QString IncomeParagraph(std::optional<TLastYearLibraryUse>& Library, const TIncomeBlock& Block) {
  const TIncomeReturnKind* kind = IncomeReturnKind(Block.Symbol);
  if (kind == nullptr) return {};
  const bool own = Block.Alias == Block.Symbol;
  if (!own && Block.Alias != Block.Symbol + QStringLiteral("_M")) return {};
  // Bound by the first position asked for and kept to the end of the
  // question.
  if (!Library) Library.emplace(2018);
  TVaxoUtilsGlobalRec& rec = Library->Rec();
  const auto value = [&](const QString& path) { return LastYearFormValue(rec, Block.Lines, path); };
  const QString root = QString::fromLatin1(kind->root);

  QString title = QString::fromLatin1(kind->name);
  if (!own) {
    title += QStringLiteral(" małżonka");
  } else if (kind->jointGroup != nullptr) {
    const QString group = value(QString::fromLatin1(kind->jointGroup));
    title += group == QLatin1String("001") || group == QLatin1String("0001")
                 ? QStringLiteral(" wspólny")
                 : QStringLiteral(" podatnika");
  } else {
    title += QStringLiteral(" podatnika");
  }

  const auto person = [&](const char* part, bool second) {
    const QString head = root + QString::fromLatin1(part);
    const QString id =
        value(head + QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"));
    const QString first =
        value(head + QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"));
    const QString last =
        value(head + QStringLiteral(".DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
    const QString a = value(head + QString::fromLatin1(kind->income));
    const QString b = second && kind->secondIncome != nullptr
                          ? value(head + QString::fromLatin1(kind->secondIncome))
                          : QString();
    // The file's texts are shown, never read as the page's own markup: a
    // name cannot bring a link of its own into the page.
    return std::make_pair(id, QStringLiteral("<li>") + id.toHtmlEscaped() + u' ' +
                                  first.toHtmlEscaped() + u' ' + last.toHtmlEscaped() + u' ' +
                                  IncomeLinks(a, b) + QStringLiteral("</li>"));
  };
  QString html = QStringLiteral("<p><b>") + title + QStringLiteral("</b><br>");
  html += person(kind->taxpayer, true).second;
  if (kind->spouse != nullptr) {
    const auto [id, line] = person(kind->spouse, false);
    if (!id.isEmpty()) html += line;
  }
  return html + QStringLiteral("</p>");
}

// The question that runs: the link command answers it.
struct TIncomeQuestion {
  bool FCzyWybranaKwotaPop = false;
  vaxo::Currency FWybranaKwotaPop = 0;
  QPointer<QDialog> HTMLForm;
};
TIncomeQuestion*& CurrentIncomeQuestion() {
  static TIncomeQuestion* question = nullptr;
  return question;
}

void KwotaPrzychoduCmd(QWidget*, const QString& Argument) {
  TIncomeQuestion* question = CurrentIncomeQuestion();
  if (question == nullptr) return;
  question->FCzyWybranaKwotaPop = true;
  question->FWybranaKwotaPop = PreviousYearIncomeAmount(Argument);
  if (question->HTMLForm) question->HTMLForm->accept();
}

// Unregisters the link command and lets go of the question, however the
// question ends.
class TIncomeQuestionScope {
 public:
  explicit TIncomeQuestionScope(TIncomeQuestion& Question) {
    CurrentIncomeQuestion() = &Question;
    RegisterHTMLCmdProc(kKwotaPrzychoduCmd, &KwotaPrzychoduCmd);
  }
  ~TIncomeQuestionScope() {
    UnregisterHTMLCmdProc(kKwotaPrzychoduCmd, &KwotaPrzychoduCmd);
    CurrentIncomeQuestion() = nullptr;
  }
  TIncomeQuestionScope(const TIncomeQuestionScope&) = delete;
  TIncomeQuestionScope& operator=(const TIncomeQuestionScope&) = delete;
};

}  // namespace

QString PreviousYearIncomeHtml(const QString& FileName) {
  std::optional<TLastYearLibraryUse> library;
  QString html;
  for (const TIncomeBlock& block : IncomeBlocks(FileName)) html += IncomeParagraph(library, block);
  return html;
}

vaxo::Currency PreviousYearIncomeAmount(const QString& Argument) {
  bool ok = false;
  const double value = QLocale::c().toDouble(Argument.trimmed(), &ok);
  if (!ok || !std::isfinite(value) || std::fabs(value) > 9.0e14) return 0;
  return static_cast<vaxo::Currency>(std::llround(value * 10000.0));
}

bool AskPreviousYearIncome(QWidget* Owner, vaxo::Currency& Kwota) {
  const QString file = ChooseSavedReturn(Owner, 2017, true);
  if (file.isEmpty()) return false;
  TIncomeQuestion question;
  TIncomeQuestionScope scope(question);
  QString html;
  try {
    html = PreviousYearIncomeHtml(file);
  } catch (const vaxo::Exception& e) {
    DialogService().MessageBox(Owner, QString::fromStdString(e.Message()), ApplicationTitle(),
                               MB_ICONERROR);
    return false;
  }
  if (html.isEmpty()) {
    DialogService().MessageBox(Owner, QStringLiteral("Nie znalazłem danych."), ApplicationTitle(),
                               MB_ICONINFORMATION);
    return false;
  }
  const QString caption = QStringLiteral("Wybór kwoty przychodu z poprzedniego roku");
  QDialog host(Owner != nullptr ? Owner->window() : nullptr);
  host.setWindowTitle(caption);
  auto* layout = new QVBoxLayout(&host);
  layout->setContentsMargins(0, 0, 0, 0);
  std::unique_ptr<TForm_HTML> page(ShowHTMLStringWindow(&host, caption, html));
  page->setParent(&host, Qt::Widget);
  page->HTML()->SetNoToolbar(true);
  QFont font = page->HTMLViewer1()->font();
  font.setFamily(QStringLiteral("Arial"));
  page->HTMLViewer1()->setFont(font);
  layout->addWidget(page.get());
  if (Owner != nullptr) host.setGeometry(Owner->window()->geometry());
  question.HTMLForm = &host;
  DialogService().ExecDialog(host);
  // The page goes before its window, which would free it a second time.
  page.reset();
  if (!question.FCzyWybranaKwotaPop) return false;
  Kwota = question.FWybranaKwotaPop;
  return true;
}

}  // namespace app
