// Forms made from form projects: the blocks of a project container, the
// help archives attached to the forms they belong to, and the finishing of
// each new form (fonts, scale, calculation context).
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <exception>
#include <memory>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/source/definition_cache.h"
#include "app/document/utils/form_folders.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/project_blocks.h"
#include "app/windows/document/project_container_blocks.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {

namespace {

const QString kDamagedBlock = QStringLiteral(
    "Blok danych w definicji dokumentu jest uszkodzony! Wielkość uszkodzenia i jego skutki nie są "
    "do przewidzenia.");
const QString kBadBlockHeader = QStringLiteral("Nagłówek bloku danych jest niewłaściwy!");
const QString kBadProjectVersion = QStringLiteral(
    "Nagłówek wersji projektu dokumentu jest uszkodzony! Dokument może być źle lub nie być wcale "
    "wyświetlany!");
const QString kNewerProjectVersion = QStringLiteral(
    "Ta wersja programu nie zna wersji \"%1\" formatu danych projektu dokumentu. Dokument może być "
    "źle lub nie być wcale wyświetlany!. Zalecane jest zaktualizowanie programu!");
const QString kChangedProject =
    QStringLiteral("W danych z definicją dokumentu stwierdzono uszkodzenia lub celowe zmiany!");
const QString kBadHelpVersion = QStringLiteral(
    "Nagłówek wersji pliku pomocy jest uszkodzony! Tekst pomocy może być źle lub nie być wcale "
    "wyświetlany!");
const QString kNewerHelpVersion = QStringLiteral(
    "Ta wersja programu nie zna wersji \"%1\" formatu danych załączonego pliku pomocy. Tekst "
    "pomocy "
    "może być źle lub nie być wcale wyświetlany! Zalecane jest zaktualizowanie programu!");
const QString kForeignProject = QStringLiteral(
    "Program nie zna formularza z pliku:\n%1\nCzy wczytać definicję formularza z tego pliku?");
const QString kIncompleteDefinition =
    QStringLiteral(u"Definicja formularza z pliku %1 jest niepełna: urywa się w wierszu %2.");

bool IsDate(const QString& text) {
  return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

// Reading state of one LoadProject call.
struct TProjectRead {
  TFormulData* AFormulData = nullptr;
  std::vector<TFormulData*> created;
  TFormulData* result = nullptr;
  // The form errors belong to; while there is none they are kept aside.
  TFormulData* current = nullptr;
  std::vector<std::pair<QString, TFormulError>> kept;
  std::unique_ptr<vaxo::TK3VFile> deferred;

  void AddErr(const QString& text, TFormulError code) {
    if (current != nullptr)
      current->Err().Add(text, code);
    else
      kept.emplace_back(text, code);
  }
  void MoveKept(TFormulData* form) {
    for (const auto& [text, code] : kept) form->Err().Add(text, code);
    kept.clear();
  }
  // The form of a help symbol: the given form, else one made by this call.
  TFormulData* FormOfSymbol(const QString& symbol) const {
    if (AFormulData != nullptr)
      return AFormulData->ProjectSymbol().compare(symbol, Qt::CaseInsensitive) == 0 ? AFormulData
                                                                                    : nullptr;
    for (TFormulData* f : created)
      if (f->ProjectSymbol().compare(symbol, Qt::CaseInsensitive) == 0) return f;
    return nullptr;
  }
};

// A project tool closes every element of a definition with a line "*": a
// text whose last line is anything else broke off inside an element, and a
// form made of it would show boxes without numbers or captions.
void RefuseIncompleteDefinition(const QByteArray& text, const QString& fileName) {
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n' || text[end - 1] == ' ' ||
                     text[end - 1] == '\t'))
    --end;
  const qsizetype start = end > 0 ? text.lastIndexOf('\n', end - 1) + 1 : 0;
  if (end > start && text.mid(start, end - start).trimmed() == "*") return;
  const qsizetype line = text.left(end).count('\n') + 1;
  throw vaxo::Exception(kIncompleteDefinition.arg(fileName).arg(line).toStdString());
}

// Loads a project block's definition into form through the process-wide
// cache: a project opened before, or a second form of the same project in
// one set, is not read again. A text that fails to read is read the plain
// way, so the failure reaches the caller as it always did.
void LoadFormDefinition(TFormulData& form, const TProjectSource& source, const QString& blockId,
                        const QByteArray& text, const QString& fileName) {
  // Refused before it is read: what a cut text makes of its last element
  // is no word for the user.
  RefuseIncompleteDefinition(text, fileName);
  const QString key = QString::number(source.From) + u'|' + source.Name + u'|' + blockId;
  std::shared_ptr<const TParsedDefinition> parsed;
  try {
    parsed = DefinitionCache().Get(key, text, 1);
  } catch (const vaxo::Exception&) {
    parsed = nullptr;
  }
  if (parsed)
    form.LoadProject(*parsed);
  else
    form.LoadProject(DecodeTextLines(text), fft_QRD, 1);
}

}  // namespace

TFormulData* TFrame_FormulWindow::LoadProject(const QString& AAlias, const QString& FileName,
                                              TFormulData* AFormulData, bool Add, bool Calculate,
                                              bool UserInterface) {
  TWaitCursor wait;
  if (FileName.contains(u'/')) SetDefinitionsDir(QFileInfo(FileName).absolutePath());
  struct TPagesLock {
    TFrame_FormulWindow& w;
    bool on;
    ~TPagesLock() {
      if (!on) return;
      // A failure on its way out leaves the list of fields to the next fill.
      if (std::uncaught_exceptions() > 0)
        --w.FPagesUpdateLock;
      else
        w.EndListsHold();
    }
  } pagesLock{*this, UserInterface};
  if (UserInterface) ++FPagesUpdateLock;

  const TProjectSource source =
      FindProjectSource(FileName, FProjectResources, FProgramDir, [this](const QString& path) {
        if (FProjectChosenByUser) return true;
        return DialogService().MessageBox(this, kForeignProject.arg(path), QStringLiteral("UWAGA!"),
                                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
      });
  if (source.From == TProjectSource::None) return nullptr;
  const std::shared_ptr<const TProjectContainerBlocks> container =
      SharedProjectContainer(source.Image);

  TProjectRead read;
  read.AFormulData = AFormulData;
  read.current = AFormulData;
  TApliParams* params = GetApliParams();

  const auto readBlocks = [&](const TProjectContainerBlocks& c, bool firstPass) {
    for (const TProjectContainerBlock& b : c.Blocks) {
      const std::string& data = b.Data;
      const std::string& id = b.Id;
      const bool damaged = b.Damaged;
      if (damaged) read.AddErr(kDamagedBlock, fe_UserTextError2);
      const QByteArray block = QByteArray::fromStdString(data);
      const TProjectBlockHeader h = ReadProjectBlockHeader(block);
      if (!h.HasEndMark) {
        read.AddErr(kBadBlockHeader, fe_UserTextError2);
        if (h.Kind == TProjectFileType::fft_Unknown) continue;
      }
      const QString blockId = QString::fromStdString(id);
      if (h.Kind == TProjectFileType::fft_QRD) {
        const int version = CompareProjectVersion(h.Version);
        TFormulData* form = AFormulData;
        if (form == nullptr) {
          // Several project blocks read without Add make one set: the
          // window's earlier forms go before the first of them only.
          if (!Add && read.created.empty()) RemoveFormuls();
          form = CreateNewFormul(UserInterface);
          read.created.push_back(form);
        }
        read.current = form;
        read.MoveKept(form);
        if (version < 0) form->Err().Add(kBadProjectVersion, fe_UserTextError2);
        if (version > 0) form->Err().Add(kNewerProjectVersion.arg(h.Version), fe_UserTextError2);
        const QString date = h.Fields.value(QStringLiteral("D"));
        if (!IsDate(date)) form->Err().Add(kBadProjectVersion, fe_UserTextError2);
        if (!damaged)
          read.result = form;
        else if (read.result == nullptr)
          form->Err().Add(kChangedProject, fe_UserTextError3);
        form->SetActive(false);
        form->SetClipboard(QStringLiteral("ProjectFileName"), FileName);
        form->SetClipboard(QStringLiteral("DataFileName"), QString());
        if (!Add) FFormulData1->SetClipboard(QStringLiteral("DataFileName"), QString());
        LoadFormDefinition(*form, source, blockId, block.mid(h.ContentStart), FileName);
        const bool own = h.Fields.value(QStringLiteral("U")) == QLatin1String("1");
        form->SetClipboard(own ? QStringLiteral("ProjectId") : QStringLiteral("UserProjectId"),
                           blockId);
        form->SetClipboard(own ? QStringLiteral("ProjectDate") : QStringLiteral("UserProjectDate"),
                           date);
        if (params != nullptr)
          form->SetFontColorDoc(params->GetParam(QStringLiteral("FontColorDoc")).toInt());
      } else if (h.Kind == TProjectFileType::fft_HTA || h.Kind == TProjectFileType::fft_HTM) {
        const int version = CompareProjectVersion(h.Version);
        if (version < 0) read.AddErr(kBadHelpVersion, fe_UserTextError1);
        if (version > 0) read.AddErr(kNewerHelpVersion.arg(h.Version), fe_UserTextError1);
        const QString name = h.Fields.value(QStringLiteral("N"));
        const QString date = h.Fields.value(QStringLiteral("D"));
        std::vector<TFormulData*> targets;
        bool all = true;
        for (const QString& s :
             h.Fields.value(QStringLiteral("S")).split(u',', Qt::SkipEmptyParts)) {
          TFormulData* t = read.FormOfSymbol(s.trimmed());
          if (t == nullptr) {
            all = false;
            break;
          }
          targets.push_back(t);
        }
        if (all) {
          QByteArray content = block.mid(h.ContentStart);
          for (TFormulData* t : targets) {
            if (IsDate(date)) {
              t->SetClipboard(QStringLiteral("HelpDate"), date);
              t->SetClipboard(QStringLiteral("HelpId"), blockId);
            } else {
              t->Err().Add(kBadHelpVersion, fe_UserTextError2);
            }
            // Every form that names the archive holds one use of it.
            QBuffer buffer(&content);
            buffer.open(QIODevice::ReadOnly);
            AddMemFile(name, &buffer);
            t->AddAssociateFileName(name);
          }
        } else if (firstPass) {
          if (!read.deferred) read.deferred = vaxo::TK3VFile::CreateInMemory();
          read.deferred->AddBlock(data, false, std::string(), true, id);
        }
      }
    }
    // A block that cannot even be framed ends the container.
    if (c.Broken) read.AddErr(kDamagedBlock, fe_UserTextError2);
  };
  try {
    readBlocks(*container, true);
    if (read.deferred) readBlocks(ReadProjectContainer(read.deferred->Image()), false);
  } catch (...) {
    // A file that could not be read is refused whole: no form of it stays
    // open half made, whoever asked for it.
    for (TFormulData* f : read.created) RemoveFormul(f, false);
    throw;
  }

  if (AFormulData != nullptr)
    FinishFormul(AFormulData, AAlias, UserInterface);
  else
    for (TFormulData* f : read.created) FinishFormul(f, AAlias, UserInterface);
  CreateCalcFormuls();

  if (Calculate) {
    TFormulCalcManager& manager = *FFormulCalcManager1;
    manager.BeginCalc();
    try {
      for (TFormulData* f : read.created)
        if (TPITFormulCalc* fc = FormulCalcOf(f))
          fc->CalcAll(nullptr, false, FCalcAllErrors, false, false);
    } catch (...) {
      manager.EndCalc();
      throw;
    }
    manager.EndCalc();
  }
  for (TFormulData* f : read.created) f->SetChanged(false);

  if (UserInterface) {
    if (FormulWindow0 != nullptr && FormulWindow0->isEnabled() && FormulWindow0->isVisible() &&
        FormulData0 != nullptr && FormulData0->Active())
      FormulWindow0->setFocus();
  }
  UpdateCaptions();
  if (pagesLock.on) {
    pagesLock.on = false;
    EndListsHold();
  }
  SelectActivePage();
  return read.result;
}

void TFrame_FormulWindow::FinishFormul(TFormulData* FormulData, const QString& AAlias,
                                       bool UserInterface) {
  TFormulData* f = FormulData;
  f->SetChanged(false);
  TApliParams* params = GetApliParams();
  TFormulScrollBox* view = nullptr;
  if (UserInterface) {
    RefreshControls();
    view = FindWindowByFormulData(f);
    if (params != nullptr && view != nullptr &&
        params->GetParam(QStringLiteral("BeginDocScaleId")).toInt() == 3) {
      const QString key = QStringLiteral("LDS_") + f->ProjectSymbol();
      const double last = params->GetParam(key).toDouble();
      if (last != 0)
        view->SetScale(last);
      else
        params->SetParam(key, view->Scale());
    }
    if (params != nullptr) {
      const QString font = params->GetParam(QStringLiteral("FontNameDoc")).toString();
      f->SetFontNameDoc(font.isEmpty() ? QStringLiteral("Arial") : font);
      f->SetFontStyleDoc(params->GetParam(QStringLiteral("FontStyleDoc")).toInt());
      f->SetUpperCaseDoc(params->GetParam(QStringLiteral("UpperCaseDef")).toBool());
      // The view options kept per form: "UC=", "FN=", "FS=" in a comma list.
      const QString kept =
          params->GetValues(QStringLiteral("DocParams"), f->ProjectSymbol()).toString();
      QMap<QString, QString> values;
      for (const QString& item : kept.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq > 0) values.insert(item.left(eq).trimmed(), item.mid(eq + 1).trimmed());
      }
      if (params->GetParam(QStringLiteral("UpperCaseDoc")).toBool() &&
          values.contains(QStringLiteral("UC")))
        f->SetUpperCaseDoc(values.value(QStringLiteral("UC")) == QLatin1String("1"));
      if (params->GetParam(QStringLiteral("FontDoc")).toBool()) {
        if (values.contains(QStringLiteral("FN")))
          f->SetFontNameDoc(values.value(QStringLiteral("FN")));
        if (values.contains(QStringLiteral("FS")))
          f->SetFontStyleDoc(values.value(QStringLiteral("FS")).toInt());
      }
    }
  }
  ShowScaleInList();
  f->SetActive(true);
  if (view != nullptr) view->SetScale(view->Scale());
  if (!AAlias.isEmpty()) f->SetAliasSymbol(AAlias);
  if (OnBeforeCreateFormulCalc) OnBeforeCreateFormulCalc(*this, *f);
  CreateCalcFor(f);
  if (ErrPanel->FormulData() == f) {
    ErrPanel->UpdateErrors();
    ErrPanelNow();
  }
}

}  // namespace app
