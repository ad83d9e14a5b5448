#pragma once
// The program's return window as a component of a host program in the same
// process. The first Init (or Show, CreateWindow) starts the program's
// modules without a command line and switches the process into embedding
// mode: the window hides instead of closing, saving is left to the host,
// and opening a file becomes an import of a "Vaxo2018" file.
#include <QPointer>
#include <QString>

#include "app/framework/interfaced/kelt2_objects.h"
#include "app/windows/embed/vaxo_ng_intf.h"

class QAction;

namespace app {

class TForm_PITWindow;

class TVaxoNG : public TKelt2LibInterfacedObject<IVaxoNG> {
 public:
  TVaxoNG();

  std::int32_t VersionIntf() override { return 1; }
  void Run() override;
  void Init(TVaxoWindowId app_handle, IVaxoNGEventsIntf* events) override;
  TVaxoWindowId Show(TVaxoWindowId app_handle, TVaxoWindowId parent_window, bool open_new,
                     bool as_child, const TVaxoRect* rect, IVaxoNGEventsIntf* events) override;
  TVaxoWindowId CreateWindow(TVaxoWindowId app_handle, TVaxoWindowId parent_window,
                             const TVaxoRect* rect, IVaxoNGEventsIntf* events) override;
  void ShowModal(bool open_new) override;
  void Hide() override;
  vaxo::IDataTransferSet* GetZestaw() override;
  bool SetMsg(const TVaxoMsg& msg) override;
  void SetDataAsString(const char16_t* text) override;
  std::size_t GetDataAsString(char16_t* buffer, std::size_t capacity) override;
  std::size_t GetDataAsBase64(char16_t* buffer, std::size_t capacity) override;
  void SetDataAsBase64(const char16_t* text) override;
  void Calc() override;

  // The properties behind the text accessors.
  QString DataAsString() const;
  void SetDataAsStringText(const QString& text);
  QString DataAsBase64() const;
  void SetDataAsBase64Text(const QString& text);

  TForm_PITWindow* FormWindow() const { return FFormWindow; }

 protected:
  ~TVaxoNG() override;

 private:
  void SetEvents(IVaxoNGEventsIntf* events);
  void MakeWindow(TVaxoWindowId parent_window, bool as_child);
  void HookWindow();
  void AdaptMenus();
  void ExportToFile();

  QPointer<TForm_PITWindow> FFormWindow;
  vaxo::IPtr<IVaxoNGEventsIntf> FEvents;
  TVaxoWindowId FAppHandleOrg = 0;
  QPointer<QObject> FWindowWatch;  // owned by the window
};

// The packed form of a document text: "ZIP_" and the Base64 of the zlib
// stream of its UTF-16LE bytes.
QString PackVaxoDocumentText(const QString& text);
// The text of a packed form; an empty text for one without the prefix.
// Raises when the packed data cannot be read.
QString UnpackVaxoDocumentText(const QString& packed);

}  // namespace app
