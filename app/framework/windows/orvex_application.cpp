#include "app/framework/windows/orvex_application.h"

#include <QPointer>

#include "app/framework/util/resources/lifetime.h"

namespace app {
namespace {
// Cleared when the free list deletes the orvex_application_instance at program end.
QPointer<TOrvexApplication> orvex_application_instance;
}  // namespace

void TOrvexApplication::DoCreateForm(QObject* Sender) {
  if (FOnFormCreate) FOnFormCreate(Sender);
}

TOrvexApplication* OrvexApplication() {
  if (orvex_application_instance.isNull()) {
    orvex_application_instance = new TOrvexApplication();
    AddToFreeList(orvex_application_instance.data());
  }
  return orvex_application_instance.data();
}

TOrvexApplication* ExistingOrvexApplication() { return orvex_application_instance.data(); }

}  // namespace app
