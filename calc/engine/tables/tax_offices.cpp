/*
 * Keeps the library's single shared pointer to the table of tax offices behind a mutex: a
 * hand-over replaces the pointer, and a look-up copies it under the same lock.
 */
#include "calc/engine/tables/tax_offices.h"

#include <mutex>
#include <utility>

namespace calc {

namespace {

struct TSlownikBiblioteki {
  std::mutex mutex;
  std::shared_ptr<const TTabelaUrzedowSkarbowych> tabela;
};

TSlownikBiblioteki& SlownikBiblioteki() {
  static TSlownikBiblioteki slownik;
  return slownik;
}

}  // namespace

std::shared_ptr<const TTabelaUrzedowSkarbowych> SlownikUrzedowSkarbowych() {
  TSlownikBiblioteki& slownik = SlownikBiblioteki();
  const std::lock_guard<std::mutex> lock(slownik.mutex);
  return slownik.tabela;
}

void UstawSlownikUrzedowSkarbowych(std::shared_ptr<const TTabelaUrzedowSkarbowych> pTabela) {
  TSlownikBiblioteki& slownik = SlownikBiblioteki();
  const std::lock_guard<std::mutex> lock(slownik.mutex);
  // The previous table is destroyed here, under the lock, unless a reader still holds it.
  slownik.tabela = std::move(pTabela);
}

}  // namespace calc
