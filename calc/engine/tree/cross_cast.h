#pragma once
// CrossCast<I>(object): dynamic_cast of a node (or of an interface of one) to
// another interface of its class that is no base of the pointer's type, such
// as TZapytaniaPITO of a PIT/O annex.
//
// A cross-cast searches the class's whole inheritance graph, comparing type
// names on the way, and the questions of a return ask some of them
// thousands of times an edit. Within objects of one dynamic type the
// interface lies at one distance from the pointer (the node classes have no
// virtual bases, so a class's layout is the same whole or as a part of a
// derived class under construction), so the cast is done once per dynamic
// type and its distance kept: the answer is the cast's for every object.
// T must be a base that every class has once (as TFormNode is): a pointer to
// one of two T parts of an object would lie elsewhere in it.
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace calc {

template <typename I, typename T>
I* CrossCast(T* object) {
  static_assert(std::is_polymorphic_v<T> && !std::is_const_v<T>);
  if (object == nullptr) return nullptr;
  struct TZnany {
    const std::type_info* typ;
    bool jest;              // the class has the interface
    std::ptrdiff_t odstep;  // bytes from the pointer to the interface
  };
  thread_local std::vector<TZnany> znane;
  const std::type_info* typ = &typeid(*object);
  char* adres = reinterpret_cast<char*>(object);
  for (const TZnany& znany : znane)
    if (znany.typ == typ) return znany.jest ? reinterpret_cast<I*>(adres + znany.odstep) : nullptr;
  I* wynik = dynamic_cast<I*>(object);
  znane.push_back(
      TZnany{typ, wynik != nullptr, wynik != nullptr ? reinterpret_cast<char*>(wynik) - adres : 0});
  return wynik;
}

}  // namespace calc
