#pragma once
// The program's application hook: whoever wants to see every window of the
// program as it is made (the window font manager) sets OnFormCreate.
#include <QObject>
#include <functional>

namespace app {

class TOrvexApplication : public QObject {
  Q_OBJECT
 public:
  using TFormCreateEvent = std::function<void(QObject* Sender)>;

  explicit TOrvexApplication(QObject* parent = nullptr) : QObject(parent) {}

  const TFormCreateEvent& OnFormCreate() const { return FOnFormCreate; }
  void SetOnFormCreate(TFormCreateEvent handler) { FOnFormCreate = std::move(handler); }
  // Raises OnFormCreate when one is set.
  void DoCreateForm(QObject* Sender);

 private:
  TFormCreateEvent FOnFormCreate;
};

// The instance, made on the first call and freed with the objects freed at
// program end.
TOrvexApplication* OrvexApplication();
// The instance when it has been made, else nullptr (windows report their
// creation only once someone asked for the instance).
TOrvexApplication* ExistingOrvexApplication();

}  // namespace app
