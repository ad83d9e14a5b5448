// Loading a saved return (or a text form of a set) into the document window.
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "app/document/data/formul_data.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/text/text_routines.h"
#include "app/windows/document/document_file.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {
namespace {

const QString kDocumentDamagedText =
    QStringLiteral("W odczytanych danych dokumentu stwierdzono uszkodzenia lub celowe zmiany!");

// The value of `key` among the lines of the first form (up to its
// "[ENDDATA]"); the key is compared without regard to case.
QString DocumentLineValue(const QStringList& lines, const QString& key) {
  for (const QString& line : lines) {
    if (line.compare(QLatin1String("[ENDDATA]"), Qt::CaseInsensitive) == 0) break;
    const qsizetype eq = line.indexOf(u'=');
    if (eq > 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return {};
}

// The id a form's lines were saved with: "ID" of its "[PARAM]" section.
QString SavedFormId(const QStringList& lines) {
  bool params = false;
  for (const QString& line : lines) {
    if (line.startsWith(u'[')) {
      if (line.compare(QLatin1String("[ENDDATA]"), Qt::CaseInsensitive) == 0) break;
      params = line.compare(QLatin1String("[PARAM]"), Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (params && eq > 0 && line.left(eq).compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
      return line.mid(eq + 1);
  }
  return {};
}

bool DocumentHasKey(const QStringList& lines, const QString& key) {
  return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
    const qsizetype eq = line.indexOf(u'=');
    return eq > 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0;
  });
}

QStringList StringListToLines(const vaxo::TStringList& list) {
  QStringList lines;
  lines.reserve(list.Count());
  for (int i = 0; i < list.Count(); ++i) lines.append(QString::fromStdString(list[i]));
  return lines;
}

struct TReadExtraBlock {
  int index = 0;
  QByteArray stream;
  QString name;
};

// One block read from the position: an extra block or the lines of a form.
struct TReadDocumentBlock {
  bool extra = false;
  TReadExtraBlock block;
  QStringList lines;
  bool damaged = false;
};

TReadDocumentBlock ReadDocumentBlock(vaxo::TK3VFile& container) {
  TReadDocumentBlock r;
  const std::int64_t at = container.Position();
  container.SetErr(0);
  std::string data;
  const QString id = QString::fromStdString(container.LoadBlock(data));
  if (ParseExtraBlockId(id, r.block.index, r.block.name)) {
    r.extra = true;
    r.block.stream = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
    return r;
  }
  container.SetPosition(at);
  container.SetErr(0);
  vaxo::TStringList list;
  container.LoadBlock(list);
  r.lines = StringListToLines(list);
  r.damaged = container.Err() != 0;
  return r;
}

std::unique_ptr<vaxo::TK3VFile> OpenDocumentForReading(const QString& fileName) {
  vaxo::TK3VSettings settings;
  settings.MaxFileMB = kMaxDocumentFileMB;
  return vaxo::TK3VFile::Create(QFile::encodeName(fileName).toStdString(), false, settings);
}

// The forms a text of a set holds: one up to each "[ENDDATA]", and the
// lines after the last one; a comma text holds one such text a line.
qsizetype FormsOfText(const QStringList& lines, bool commaStrings) {
  const auto count = [](const QStringList& text) {
    qsizetype forms = 0;
    bool open = false;
    for (const QString& line : text) {
      if (line.compare(QLatin1String("[ENDDATA]"), Qt::CaseInsensitive) == 0) {
        ++forms;
        open = false;
      } else if (!line.isEmpty()) {
        open = true;
      }
    }
    return forms + (open ? 1 : 0);
  };
  if (!commaStrings) return count(lines);
  qsizetype forms = 0;
  for (const QString& line : lines) forms += count(FromCommaText(line));
  return forms;
}

QString TextTooLargeText() {
  return QStringLiteral(
             u"Tekst danych zawiera więcej niż %1 formularzy - tylu program nie zapisuje, "
             u"dane nie zostaną wczytane.")
      .arg(kMaxDocumentForms);
}

QString DocumentTooLargeText(const QString& fileName) {
  return QStringLiteral(
             u"Plik %1 zawiera więcej niż %2 formularzy - tylu program nie zapisuje, "
             u"plik nie zostanie wczytany.")
      .arg(fileName)
      .arg(kMaxDocumentForms);
}

// Why the file is refused before anything of the open set changes: more
// blocks than the program writes forms, or blocks that inflate past the
// budget; empty when neither. The blocks are read one at a time and let go,
// so the look costs no more memory than the largest block; any other damage
// is left to the reading that follows, which reports it as it always has.
QString DocumentBeyondLimits(const QString& fileName) {
  std::unique_ptr<vaxo::TK3VFile> container;
  try {
    container = OpenDocumentForReading(fileName);
    std::string data;
    for (int blocks = 1; !container->Eof(); ++blocks) {
      if (blocks > kMaxDocumentForms) return DocumentTooLargeText(fileName);
      container->LoadBlock(data);
    }
  } catch (const vaxo::Exception& e) {
    if (container && container->Err() == vaxo::kK3VErrFileTooLarge)
      return QString::fromStdString(e.what());
  }
  return {};
}

// Ends every load the same way, however it ends.
struct TDocumentLoadEnd {
  TDocumentFileHost& host;
  ~TDocumentLoadEnd() { host.AfterLoadData(); }
};

// Whether joining the forms as their saved ids say would make a form an
// annex of itself through its main forms. A form already joined goes up to
// the main forms it has; one still to be joined to the forms its ids name
// (its own id is passed over, as the joining does).
bool MainFormsMakeACycle(const std::vector<TFormulData*>& forms) {
  std::map<TFormulData*, std::vector<TFormulData*>> up;
  for (TFormulData* f : forms) {
    std::vector<TFormulData*>& mains = up[f];
    if (f->MainDataCount() > 0) {
      for (int i = 0; i < f->MainDataCount(); ++i) mains.push_back(f->MainData(i));
      continue;
    }
    for (int i = 0; i < f->MainDataIDCount(); ++i)
      for (TFormulData* m : forms)
        if (m != f && m->ID() == f->GetMainDataID(i)) mains.push_back(m);
  }
  // Depth first without recursion: the walk of a long chain of annexes must
  // not use the stack either.
  enum TMark { kNew, kOnPath, kDone };
  std::map<TFormulData*, TMark> mark;
  for (TFormulData* start : forms) {
    if (mark[start] != kNew) continue;
    std::vector<std::pair<TFormulData*, std::size_t>> path{{start, 0}};
    mark[start] = kOnPath;
    while (!path.empty()) {
      auto& [form, next] = path.back();
      const std::vector<TFormulData*>& mains = up[form];
      if (next == mains.size()) {
        mark[form] = kDone;
        path.pop_back();
        continue;
      }
      TFormulData* main = mains[next++];
      if (mark[main] == kOnPath) return true;
      if (mark[main] == kNew) {
        mark[main] = kOnPath;
        path.emplace_back(main, 0);
      }
    }
  }
  return false;
}

}  // namespace

bool TDocumentFile::LoadData(const QString& FileName, bool Add, QStringList* SourceStrings,
                             bool CommaStrings, bool UserInterface, bool Calculate,
                             bool AFormatMode) {
  TDocumentLoadEnd end{FHost};
  try {
    return LoadDataSteps(FileName, Add, SourceStrings, CommaStrings, UserInterface, Calculate,
                         AFormatMode);
  } catch (const vaxo::Exception& e) {
    Message(QString::fromStdString(e.what()), MB_ICONERROR);
    return false;
  }
}

bool TDocumentFile::LoadDataSteps(const QString& FileName, bool Add, QStringList* SourceStrings,
                                  bool CommaStrings, bool UserInterface, bool Calculate,
                                  bool AFormatMode) {
  const bool fromFile = SourceStrings == nullptr;
  if (fromFile && !FileName.isEmpty() && !QFileInfo::exists(FileName)) {
    Message(QStringLiteral("Nie znalazłem pliku: %1 ").arg(FileName), MB_ICONERROR);
    return false;
  }
  FHost.SetLastDocumentsFolder(FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath());
  TWaitCursor busy;
  FSavedIds.clear();
  struct TForgetIds {
    std::map<const TFormulData*, QString>& ids;
    ~TForgetIds() { ids.clear(); }
  } forgetIds{FSavedIds};
  const int tabsBefore = FHost.TabCount();
  const QString previousName = FHost.DataFileName();

  // A file is read and checked before anything of the open set changes: a
  // file that is refused leaves the window as it was.
  std::unique_ptr<vaxo::TK3VFile> container;
  std::vector<TReadExtraBlock> extras;
  std::optional<TReadDocumentBlock> first;
  if (fromFile) {
    if (const QString refusal = DocumentBeyondLimits(FileName); !refusal.isEmpty()) {
      Message(refusal, MB_ICONERROR);
      return false;
    }
    container = OpenDocumentForReading(FileName);
    try {
      while (!container->Eof()) {
        TReadDocumentBlock block = ReadDocumentBlock(*container);
        if (!block.extra) {
          first = std::move(block);
          break;
        }
        extras.push_back(std::move(block.block));
      }
    } catch (const vaxo::Exception& e) {
      // A file whose blocks cannot be read up to the first form is refused
      // with the container's own words.
      if (!first) {
        Message(QString::fromStdString(e.what()), MB_ICONERROR);
        return false;
      }
    }
    const QStringList lines = first ? first->lines : QStringList();
    if (first && !DocumentHasKey(lines, QStringLiteral("ProjectSymbol"))) {
      if (!lines.isEmpty() && lines.first().startsWith(QLatin1String(".INF_V"))) {
        container.reset();
        FHost.OnBeforeLoadData(Add);
        if (!Add) FHost.RemoveFormuls();
        return FHost.LoadProjectFile(FileName, Add, UserInterface);
      }
      Message(QStringLiteral("Plik %1 jest uzywany przez inną aplikację, ma nieznany format lub "
                             "jest uszkodzony")
                  .arg(FileName),
              MB_ICONERROR);
      return false;
    }
    if (!first && extras.empty()) {
      Message(QStringLiteral("Plik %1 jest uzywany przez inną aplikację, ma nieznany format lub "
                             "jest uszkodzony")
                  .arg(FileName),
              MB_ICONERROR);
      return false;
    }
    if (first) {
      QString id = DocumentLineValue(lines, QStringLiteral("DedicationId"));
      QString name = DocumentLineValue(lines, QStringLiteral("DedicationName"));
      if (id != DocumentDefaultExt() && id != DocumentDedicationId()) {
        const std::int64_t at = container->Position();
        container.reset();
        const int answer = FHost.OnDedication(FileName, id, name, lines);
        if (answer == 1) return false;
        if (answer == 0) {
          if (!id.isEmpty())
            Message(QStringLiteral("Dane z pliku %1 są przeznaczone dla programu \"%2\". \n\nAby "
                                   "otworzyć plik uruchom program \"%2\".")
                        .arg(FileName, name),
                    MB_ICONERROR);
          else
            Message(QStringLiteral("Dane z pliku %1 nie są przeznaczone dla programu \"%2\"!")
                        .arg(FileName, DocumentDedicationName()),
                    MB_ICONERROR);
          return false;
        }
        container = OpenDocumentForReading(FileName);
        container->SetPosition(at);
      }
    }
  }

  // A text is refused as a file is, before anything of the open set
  // changes: more forms than the program writes would take gigabytes.
  if (!fromFile && FormsOfText(*SourceStrings, CommaStrings) > kMaxDocumentForms) {
    Message(TextTooLargeText(), MB_ICONERROR);
    return false;
  }
  FHost.OnBeforeLoadData(Add);
  if (!Add) FHost.RemoveFormuls();

  std::vector<TFormulData*> loaded;
  bool whole = true;
  if (!fromFile) {
    if (!CommaStrings) {
      whole = LoadFormsFromLines(*SourceStrings, UserInterface, loaded);
    } else {
      for (const QString& line : *SourceStrings) {
        QStringList work = FromCommaText(line);
        if (!LoadFormsFromLines(work, UserInterface, loaded)) {
          whole = false;
          break;
        }
      }
    }
  } else {
    for (const TReadExtraBlock& b : extras) FHost.OnSetExtraDataBlock(b.index, b.stream, b.name);
    std::optional<TReadDocumentBlock> block = std::move(first);
    // A file changed since it was looked at may pass the limits only now:
    // the forms taken so far go again and the file is refused as a whole.
    const auto refuse = [&](const QString& text) {
      for (TFormulData* r : loaded) FHost.RemoveFormul(r);
      container.reset();
      Message(text, MB_ICONERROR);
      return false;
    };
    int blocks = static_cast<int>(extras.size());
    while (block) {
      if (++blocks > kMaxDocumentForms) return refuse(DocumentTooLargeText(FileName));
      if (block->extra) {
        FHost.OnSetExtraDataBlock(block->block.index, block->block.stream, block->block.name);
      } else {
        QStringList lines = block->lines;
        if (block->damaged)
          lines << QStringLiteral("[PARAM]") << QStringLiteral("Err3=") + kDocumentDamagedText;
        TFormulData* form = FHost.CreateNewFormul(UserInterface);
        int taken = 0;
        try {
          taken = LoadOneForm(*form, lines, FileName, UserInterface);
        } catch (...) {
          FHost.RemoveFormul(form);
          throw;
        }
        if (taken == 0) {
          FHost.RemoveFormul(form);
        } else {
          loaded.push_back(form);
        }
        if (!lines.isEmpty() && lines.first() == QLatin1String("[R3E]")) break;
      }
      block.reset();
      try {
        if (!container->Eof()) block = ReadDocumentBlock(*container);
      } catch (const vaxo::Exception& e) {
        if (container->Err() == vaxo::kK3VErrFileTooLarge)
          return refuse(QString::fromStdString(e.what()));
        // The forms read so far stay and are joined to the set.
        Message(QString::fromStdString(e.what()), MB_ICONERROR);
      }
    }
    container.reset();
  }
  FHost.SetDataFileName(Add && tabsBefore > 0 ? previousName : FileName);
  FHost.SelectTab(!Add ? 0 : (fromFile && tabsBefore > 0 ? tabsBefore : -1));

  // A form that is open already may not come in a second time, though it
  // got a new id as it loaded.
  const std::vector<TFormulData*> all = FHost.AllForms();
  const auto sameForm = [](const TFormulData* open, const QString& id) {
    return !id.isEmpty() && open->ID().compare(id, Qt::CaseInsensitive) == 0;
  };
  for (TFormulData* f : loaded) {
    const auto saved = FSavedIds.find(f);
    for (TFormulData* g : all) {
      if (g == f || std::find(loaded.begin(), loaded.end(), g) != loaded.end()) continue;
      if (!sameForm(g, f->ID()) && (saved == FSavedIds.end() || !sameForm(g, saved->second)))
        continue;
      for (TFormulData* r : loaded) FHost.RemoveFormul(r);
      Message(QStringLiteral("Dokumenty nie mogą zostać wczytane ponieważ niektóre z nich są już "
                             "otwarte!"),
              MB_ICONWARNING);
      return false;
    }
  }
  if (!whole && loaded.empty()) return false;

  if (MainFormsMakeACycle(FHost.AllForms())) {
    for (TFormulData* r : loaded) FHost.RemoveFormul(r);
    Message(QStringLiteral(u"Dokumenty nie mogą zostać wczytane ponieważ formularz jest "
                           u"załącznikiem samego siebie!"),
            MB_ICONWARNING);
    return false;
  }
  FHost.FormulKitMerge();
  FHost.CreateCalcFormuls();
  if (Calculate) {
    for (TFormulData* f : loaded) f->ReduceLinkedData();
    FHost.CalculateLoaded(loaded, AFormatMode);
  }
  FHost.SetModified(Add);
  for (TFormulData* f : loaded) f->SetChanged(false);
  FHost.AfterLoadRefresh(UserInterface);
  return true;
}

bool TDocumentFile::LoadFormsFromLines(QStringList& lines, bool UserInterface,
                                       std::vector<TFormulData*>& loaded) {
  while (!lines.isEmpty()) {
    TFormulData* form = FHost.CreateNewFormul(UserInterface);
    int taken = 0;
    try {
      taken = LoadOneForm(*form, lines, QString(), UserInterface);
    } catch (...) {
      FHost.RemoveFormul(form);
      throw;
    }
    if (taken <= 0) {
      FHost.RemoveFormul(form);
      return false;
    }
    loaded.push_back(form);
    lines.erase(lines.begin(), lines.begin() + std::min<qsizetype>(taken, lines.size()));
  }
  return true;
}

int TDocumentFile::LoadOneForm(TFormulData& form, const QStringList& lines, const QString& FileName,
                               bool UserInterface) {
  const QString symbol = DocumentLineValue(lines, QStringLiteral("ProjectSymbol")).toUpper();
  QString projectFile = DocumentLineValue(lines, QStringLiteral("ProjectFileName")).toUpper();
  if (projectFile.isEmpty()) projectFile = symbol + ProjectFileExtension();
  // Only the bare name goes on: a saved file never names where a form's
  // definition is read from.
  projectFile.replace(u'\\', u'/');
  projectFile = projectFile.mid(projectFile.lastIndexOf(u'/') + 1);

  FSavedIds[&form] = SavedFormId(lines);
  // The file's own e-filing positions are read too: the reference number of
  // a sent return is what keeps it from being edited in place unasked.
  auto loadData = [&] {
    FHost.BeforeFormDataLoad(form);
    return form.DataLoad(&lines, true, true, false, true);
  };
  const bool newProject =
      form.IsEmpty() || form.ProjectSymbol().compare(symbol, Qt::CaseInsensitive) != 0;
  int taken = 0;
  if (newProject) {
    if (!FHost.LoadFormProject(form, symbol, projectFile, UserInterface)) return 0;
    if (!symbol.isEmpty() && form.ProjectSymbol().compare(symbol, Qt::CaseInsensitive) != 0)
      Message(QStringLiteral("Symbol wzoru formularza i symbol danych nie zgadzają się!"),
              MB_ICONERROR);
    taken = loadData();
  } else {
    taken = loadData();
    form.SetClipboard(QStringLiteral("DataFileName"), FileName);
  }
  form.SetChanged(false);
  FHost.AfterFormDataLoad(form, newProject);
  if (!newProject) FHost.MenuUpdate();
  return taken;
}

}  // namespace app
