#pragma once
// The error panel of a form document: it gathers the messages of the
// document and of the forms related to it (main, sub and linked forms)
// 100 ms after the last change, so that a burst of changes costs one
// rebuild, and takes the user to a message's field through the document
// window's hook.
#include <QTimer>
#include <memory>

#include "app/document/errors/err_list_box.h"

namespace app {

class TDataLink;
class TFormulData;

class TFormulErrPanel : public TErrPanel {
 public:
  // The id under which messages name their procedure.
  static const QString kErrProcId;

  explicit TFormulErrPanel(QWidget* parent = nullptr);
  ~TFormulErrPanel() override;

  TFormulData* FormulData() const { return Data; }
  void SetFormulData(TFormulData* AData);
  void UpdateErrors();
  // Starts the update delay without restarting a running one.
  void Wait();
  QTimer* UpdateTimer() { return &Timer1; }
  // The delay ran out.
  void UpdateTimerTick();

 private:
  void Changed();

  TFormulData* Data = nullptr;
  std::unique_ptr<TDataLink> DataLink;
  QTimer Timer1;
};

}  // namespace app
