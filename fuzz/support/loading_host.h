#pragma once
// The document window's part in loading a set of forms, without a window,
// for the targets that load saved returns or their text through the
// program's own document file: the forms made from this year's generated
// projects (read once, as the program's cache reads them), each bound to a
// calculation context, the annexes joined to their returns by their saved
// ids, and the loaded set calculated in one call as the window does.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/data/formul_data.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/source/definition_cache.h"
#include "app/document/source/parsed_definition.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/modules/library/zestaw_vaxo_calc.h"
#include "app/windows/document/document_file.h"
#include "fuzz/support/program_libraries.h"
#include "shared/document_container.h"

namespace fuzz {

// A generated form file, read once and kept, as an embedded resource is.
inline int FindGenerated(const char* name, const char*, const void** data, std::size_t* size) {
  static std::map<std::string, std::string> loaded;
  auto it = loaded.find(name);
  if (it == loaded.end()) {
    QFile f(QDir(QStringLiteral(VAXO_FUZZ_FORMS_DIR)).filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    it = loaded.emplace(name, f.readAll().toStdString()).first;
  }
  *data = it->second.data();
  *size = it->second.size();
  return 1;
}

// The definition block of a generated project: its text behind the
// header line, in code page 1250 as the project holds it. Empty when there
// is no such project.
inline QByteArray ProjectDefinition(const QString& stem) {
  static std::map<QString, QByteArray> read;
  if (const auto it = read.find(stem); it != read.end()) return it->second;
  QByteArray text;
  const void* data = nullptr;
  std::size_t size = 0;
  const QByteArray name = (stem + QStringLiteral(".PXDEF")).toLatin1();
  if (FindGenerated(name.constData(), "", &data, &size) != 0) {
    auto container = vaxo::TK3VFile::CreateInMemory(
        std::string_view(static_cast<const char*>(data), size), false);
    for (container->First(); !container->Eof();) {
      std::string block;
      container->LoadBlock(block);
      if (block.rfind(".QRD_", 0) != 0) continue;
      const std::string content = block.substr(block.find('\n') + 1);
      text = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    }
  }
  read[stem] = text;
  return text;
}

// The document window's part in loading, without a window.
class TLoadingHost : public app::TDocumentFileHost {
 public:
  ~TLoadingHost() override { RemoveFormuls(); }

  std::vector<app::TFormulData*> AllForms() override {
    std::vector<app::TFormulData*> all;
    for (const auto& d : FDocs) all.push_back(d.get());
    return all;
  }
  std::vector<app::TFormulData*> TabForms() override { return AllForms(); }
  int TabCount() override { return static_cast<int>(FDocs.size()); }
  QString DataFileName() override { return FFileName; }
  void SetDataFileName(const QString& name) override { FFileName = name; }
  bool Modified() override { return FModified; }
  void SetModified(bool m) override { FModified = m; }
  app::TFormulData* CreateNewFormul(bool) override {
    FDocs.push_back(std::make_unique<app::TFormulData>());
    FDocs.back()->SetFormulDataList(&FList);
    return FDocs.back().get();
  }
  void RemoveFormul(app::TFormulData* form) override {
    std::vector<app::TFormulData*> mains;
    for (int i = 0; i < form->MainDataCount(); ++i) mains.push_back(form->MainData(i));
    for (app::TFormulData* m : mains) Manager.UnconnectSubData(form, m);
    Calcs.erase(form);
    for (auto it = FDocs.begin(); it != FDocs.end(); ++it)
      if (it->get() == form) {
        FDocs.erase(it);
        break;
      }
  }
  void RemoveFormuls() override {
    while (!FDocs.empty()) RemoveFormul(FDocs.back().get());
  }
  bool LoadFormProject(app::TFormulData& form, const QString& symbol, const QString& fileName,
                       bool) override {
    // Only the program's own projects: the name's stem, no folder.
    const QString stem = fileName.section(u'.', 0, 0);
    if (stem.isEmpty() || stem.contains(u'/')) return false;
    const QByteArray text = ProjectDefinition(stem);
    if (text.isEmpty()) return false;
    // Through the definition cache, as the window reads its projects: each
    // project is parsed once in the process.
    std::shared_ptr<const app::TParsedDefinition> parsed =
        app::DefinitionCache().Get(QStringLiteral("fuzz|") + stem, text, 1);
    if (parsed)
      form.LoadProject(*parsed);
    else
      form.LoadProject(app::DecodeTextLines(text), app::fft_QRD, 1);
    if (!symbol.isEmpty()) form.SetProjectSymbol(symbol);
    return true;
  }
  void BeforeFormDataLoad(app::TFormulData& form) override {
    if (!Calcs.count(&form)) {
      Calcs[&form] = Manager.CreateFormulCalc(&form, false);
      Manager.EndCalc();
    }
  }
  // Annexes to their main forms, by the ids they were saved with. As in the
  // window, joining calculates nothing: the whole set is calculated once
  // when it is in (a calculation of the return and of the annex for every
  // annex joined was most of the time of a return with annexes).
  void FormulKitMerge() override {
    for (const auto& d : FDocs) {
      if (d->MainDataIDCount() == 0 || d->MainDataCount() > 0) continue;
      for (const auto& m : FDocs)
        if (m != d && m->ID() == d->GetMainDataID(0))
          Manager.ConnectSubDataToMainData(d.get(), d->AliasSymbol(), m.get(), false);
    }
  }
  // As the window calculates a loaded set: every form in one call, each
  // giving the library its values as input (short locks off), so that a
  // cost that grows with the square of the forms shows here too.
  void CalculateLoaded(const std::vector<app::TFormulData*>& forms, bool formatMode) override {
    std::vector<app::TCustomFormulCalc*> calcs;
    for (app::TFormulData* f : forms)
      if (const auto it = Calcs.find(f); it != Calcs.end()) {
        f->NoShortLockVaxoCalc = true;
        calcs.push_back(it->second.get());
      }
    if (!calcs.empty()) Manager.CalcAll(nullptr, false, true, &calcs, true, formatMode);
  }

  app::TFormulCalcManager Manager;
  std::map<app::TFormulData*, std::unique_ptr<app::TPITFormulCalc>> Calcs;

 private:
  app::TFormulDataList FList;
  std::vector<std::unique_ptr<app::TFormulData>> FDocs;
  QString FFileName;
  bool FModified = false;
};

// What one input of a loading target runs in: this year's libraries bound,
// the form modules registered and reading the generated projects (both
// once in the process), messages answered as their default buttons, and a
// taxpayer's set of the library that every form's calculation finds.
class TLoadingRun {
 public:
  TLoadingRun() : FHolder(PrepareOnce()) {
    FHolder.SetZestaw(vaxo::rrPodatnika);
    app::TPolaFormulVaxoCalc::SetZestawLocator(
        [this](app::TPolaFormulVaxoCalc&) { return &FHolder; });
  }
  ~TLoadingRun() { app::TPolaFormulVaxoCalc::SetZestawLocator(nullptr); }
  TLoadingRun(const TLoadingRun&) = delete;
  TLoadingRun& operator=(const TLoadingRun&) = delete;

 private:
  static const app::TVaxoUtilsGlobalRec& PrepareOnce() {
    BindProgramLibraries();
    static const bool registered = [] {
      app::RegisterFormModules();
      app::TPolaFormulVaxoCalc::SetResourceModule(&FindGenerated);
      return true;
    }();
    static_cast<void>(registered);
    static app::TScopedScriptedDialogs dialogs;
    dialogs->Clear();
    return app::GetUtilsGlobalRec();
  }

  app::TZestawVaxoCalc FHolder;
};

}  // namespace fuzz
