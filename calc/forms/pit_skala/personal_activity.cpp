#include "calc/forms/pit_skala/personal_activity.h"

namespace calc {

void TPIT36PIT37_PrzychDzialOsob::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppKrajPrzychDzialOsob = MakeNode<TPIT36PIT37_ppKrajPrzychDzialOsob>(
      this,
      "Przychody z kraju z działalności wykonywanej osobiście, o której mowa w art. 13 ustawy");
  PIT36_ppZagrPrzychDzialOsob = MakeNode<TPIT36_ppZagrPrzychDzialOsob>(
      this,
      "Przychody z zagranicy z działalności wykonywanej osobiście, o której mowa w art. 13 ustawy");
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoStosunkuPrawnego = AddEnum<TZJednegoStosunkuPrawnego>();
  ZJednegoStosunkuPrawnego->SetCaption("Z JEDNEGO stosunku prawnego");
  ZKilkuStosunkowPrawnych = AddEnum<TZKilkuStosunkowPrawnych>();
  ZKilkuStosunkowPrawnych->SetCaption(
      "Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
      "prawnych");
}

void TPIT36_ppKosztyDzialOsob_Art13Pkt5::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj>(
          this,
          "Koszty uzyskania przychodu z Polski z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 5 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr = MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr>(
      this,
      "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. 13 "
      "pkt 5 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw =
      MakeNode<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt5Kw>(this, std::string());
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoStosunkuPrawnego = AddEnum<TZJednegoStosunkuPrawnego>();
  ZJednegoStosunkuPrawnego->SetCaption("Z JEDNEGO stosunku prawnego");
  ZKilkuStosunkowPrawnych = AddEnum<TZKilkuStosunkowPrawnych>();
  ZKilkuStosunkowPrawnych->SetCaption(
      "Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
      "prawnych");
}

void TPIT36_ppKosztyDzialOsob_Art13Pkt7::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj>(
          this,
          "Koszty uzyskania przychodu z Polski z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 7 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr = MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr>(
      this,
      "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. 13 "
      "pkt 7 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw =
      MakeNode<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw>(this, std::string());
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm::InitializeChilds() {
  TPFEnum::InitializeChilds();
  ZJednegoStosunkuPrawnego = AddEnum<TZJednegoStosunkuPrawnego>();
  ZJednegoStosunkuPrawnego->SetCaption("Z JEDNEGO stosunku prawnego");
  ZKilkuStosunkowPrawnych = AddEnum<TZKilkuStosunkowPrawnych>();
  ZKilkuStosunkowPrawnych->SetCaption(
      "Od więcej niż jednego podmiotu albo od tego samego podmiotu, ale z tytułu KILKU stosunków "
      "prawnych");
}

void TPIT36_ppKosztyDzialOsob_Art13Pkt9::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj>(
          this,
          "Koszty uzyskania przychodu z Polski z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 9 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr = MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr>(
      this,
      "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. 13 "
      "pkt 9 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw =
      MakeNode<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw>(this, std::string());
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj>(
          this,
          "Koszty uzyskania przychodu z Polski z tytułu źródeł przychodów wymienionych w art. 13 "
          "pkt 2, 4, 6 i 8 ustawy\r\n(wybierz właściwe podpole)");
  PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr>(
          this,
          "Koszty uzyskania przychodu z zagranicy z tytułu źródeł przychodów wymienionych w art. "
          "13 pkt 2, 4, 6 i 8 ustawy\r\n(wybierz właściwe podpole)");
  PIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw =
      MakeNode<TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2i4i6i8Kw>(this, std::string());
}

void TPIT36PIT37_KosztyDzialOsob::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKosztyDzialOsob_Art13Pkt5 =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt5>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt7 =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt7>(this, std::string());
  PIT36_ppKosztyDzialOsob_Art13Pkt9 =
      MakeNode<TPIT36_ppKosztyDzialOsob_Art13Pkt9>(this, std::string());
  PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8 =
      MakeNode<TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8>(this, std::string());
}

void TPIT36PIT37_DzialOsob::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_PrzychDzialOsob = MakeNode<TPIT36PIT37_PrzychDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nPrzychód");
  PIT36PIT37_KosztyDzialOsob = MakeNode<TPIT36PIT37_KosztyDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nKoszty uzyskania przychodów");
  PIT36PIT37_DochodDzialOsob = MakeNode<TPIT36PIT37_DochodDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nDochód");
  PIT36PIT37_StrataDzialOsob = MakeNode<TPIT36PIT37_StrataDzialOsob>(
      this,
      "Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy o dzieło i "
      "zlecenia)\r\nStrata");
  PIT36PIT37_ZalDzialOsob = MakeNode<TPIT36PIT37_ZalDzialOsob>(this, std::string());
}

// @@HANDWRITTEN@@

}  // namespace calc
