#pragma once
// The document window's program update check: the start-up decision (with
// the user's consent, kept in the settings), the query of the update
// server's version list, the page of newer versions with its setup link,
// and the setup download, which runs in the download workers and reports
// its progress to the window on the main thread.
#include <QObject>
#include <QString>
#include <QTimer>

#include "app/net/download_files.h"
#include "app/net/version_list.h"

namespace app {

class TFrame_FormulWindow;

// The window message that runs the check (wParam 1; lParam 1 when the user
// asked for it).
inline constexpr unsigned kUpdateCheckMessageOffset = 2;

// The one version list of the program; made at the first check.
TListVersions& SharedVersionList();
bool SharedVersionListExists();

// The page of newer versions (newest first) with the setup link of the
// first one.
QString UpdatePageHtml(const TListVersions& list);

class TFormulWindowUpdate : public QObject {
 public:
  explicit TFormulWindowUpdate(TFrame_FormulWindow& window);
  ~TFormulWindowUpdate() override;

  void Timer2Timer();
  void Check(bool asked_by_user);
  bool LinkClick(const QString& link);
  void ParamsUse();
  void BeforeParamsDialog();
  void Break() { FProgressBreak = true; }
  bool Running() const { return static_cast<bool>(FKelt2LIBDownloadFiles); }
  const QString& SetupFileName() const { return FSetupFileName; }

  // The start-up timer: on when the window is made, 1000 ms.
  QTimer Timer2;

 private:
  void CheckNow(const QString& product, bool asked_by_user);
  void Progress(int file_index, bool& break_all);
  void EndDownload(bool remove_file);
  void ShowInfo(bool show);
  void ShowProgress(bool show);

  TFrame_FormulWindow& FWindow;
  // "AutoUpdate" was "2" when the options dialog opened.
  bool jestautoUpdate = false;
  vaxo::IPtr<TKelt2LIBDownloadFiles> FKelt2LIBDownloadFiles;
  QString FSetupFileName;
  QString FSetupSha256;
  bool FProgressBreak = false;
  bool FFirstProgress = false;
};

}  // namespace app
