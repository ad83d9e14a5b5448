#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them for a bounded
# time. Not part of CI.
#   scripts/run-fuzz.sh [target] [seconds] [jobs]
#   (default: document_container_fuzz, 300, 1)
# Targets: document_container_fuzz, form_tree_xml_fuzz (saved form trees),
# form_text_fuzz (the text form of a form), data_transfer_set_fuzz (the
# library's interface driven by a confused caller), qrd_reader_fuzz (form
# definitions, with the program's layers up to the form documents),
# form_data_text_fuzz (stored form data), formula_parser_fuzz (the
# expressions of help texts and captions, and their year and limit tags),
# mosaik_export_fuzz (the export files of the tax program Fiscora/Mosaik),
# ledgora_income_book_fuzz (the accounting program's income book files).
# With more than one job each job
# runs in its own process (libFuzzer -jobs/-workers) and writes its log to
# build-fuzz/logs/<target>/fuzz-<n>.log. The corpus grows in
# build-fuzz/corpus/<target>; crashes land in build-fuzz/artifacts/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-document_container_fuzz}"
seconds="${2:-300}"
jobs="${3:-1}"

bash scripts/ensure-deps.sh
# Clang 14, Debian's default, has no std::source_location; 16 has it and
# libFuzzer in its runtime package.
if ! command -v clang++-16 >/dev/null || ! dpkg-query -W libclang-rt-16-dev >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang-16 libclang-rt-16-dev
fi
app=OFF
case "$target" in
  qrd_reader_fuzz|form_data_text_fuzz|mosaik_export_fuzz|ledgora_income_book_fuzz) app=ON ;;
esac
CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVAXO_BUILD_FUZZ=ON -DVAXO_BUILD_TESTS=OFF -DVAXO_BUILD_APP=$app >/dev/null
cmake --build build-fuzz -j"${VAXO_FUZZ_BUILD_JOBS:-2}" --target "$target"

corpus="build-fuzz/corpus/$target"
artifacts="build-fuzz/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
if [ "$target" = document_container_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  # Seeds: an empty container and one with a plain and a coded block.
  printf '\xff\xff\xffK3V_V_1.0.0 F \n\xfd\xfd\xfdK3V_00000000' >"$corpus/empty"
  printf '\xff\xff\xffK3V_V_1.0.0 F \n\xfe\xfe\xfeK3V_Bin_V_1.0.0 B 9 873187033 \n123456789\xfd\xfd\xfdK3V_00000001' \
    >"$corpus/one-block"
  printf 'W\x03Zazolc gesla jazn' >"$corpus/round-trip"
fi
# The calculation targets start from the returns the library saved, kept in
# fuzz/corpus/<target> (read only; new inputs go to build-fuzz/corpus).
seeds=""
[ -d "fuzz/corpus/$target" ] && seeds="$PWD/fuzz/corpus/$target"
if [ "$target" = qrd_reader_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  printf '[KOLORY]\n1=255\n[KOLORYDEF]\n2=1\n[OPIS]\nSYMBOL=PIT37_25\n[ZESTAW]\nA_PITO=PITO\n[HELPINDEX]\nNPL=a.chm\n10_1,11=x\n[PARAM]\nFORMATDATY=dd-mm-yyyy\n[KARTKA]\nNRSTR=1\nSZER=1900\nWYS=2700\n[POLE]\nNRP=10\nNRTX=-A.1\nTYPPOLA=1\nWYR=2\nTYPDAN=2\nMAXZNAKOW=8\nPODZ=3-2/1\n[POLE]\nNRP=11\nTYPPOLA=4\nSKLADDATY=6\nDLROKU=2\nCZYROWNO=1\nGRKRATKI=2\nMAXZNAKOW=6\n[PRZELACZNIK]\nNRP=12\nNRPRZEL=1\nTYP=2\nNRAKAPIT=3\n[NAPIS]\nNAPIS=a\nNRAKAPIT=3\nPOLA=10..11\n[PROSTOKAT]\nRODZAJ=1\nKAT=90\n[RYSUNEK]\nTYP=1\nNAZWA=p\nRODZAJ=0\nDANE=0102\n[KOREKTY]\n[KOREKTA_X]\nnazwa=a\n10=1~2~3~4~1~' >"$corpus/form"
fi
if [ "$target" = form_data_text_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  # The first byte holds the reading and writing switches.
  printf '\x00[PARAM]\nID=a\nMDID1=b\nprint=01-02-2019 10:00:00\nNOEDIT=1\nERR1=x\nSysValues=1\n[FormulData]\n10="a b\xcb\x99c",no=n,vv=v,f=x\n25=12.5000,as=10+2.5\n28=43000\n30=011,dt=6,hi=1\n[ENDDATA]\n' >"$corpus/data"
fi
if [ "$target" = formula_parser_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  # Seeds: the first byte chooses the number format (bit 1: Polish, bit 2: "."
  # with blanks for thousands) or, with bit 0, the tag conversions.
  printf '\x00RokPodatkowyZaKtoryDokonywaneJestRozliczenie-1' >"$corpus/year"
  printf '\x00(1+2)*3/4-5*-3(2);x' >"$corpus/arith"
  printf '\x02\xe2\x80\x9e 1\xc2\xa0234,5:2+sqrt(4;9)' >"$corpus/polish"
  printf '\x00"a""b"+t<"c"=b' >"$corpus/texts"
  printf '\x01<ROK>2018-1</ROK> <LIMIT>Kwota</LIMIT> z\xc5\x82 <Kwota> z\xc5\x82' >"$corpus/tags"
fi
# The parser's inputs may be long; an input that takes long is a finding too.
limits=""
[ "$target" = formula_parser_fuzz ] && limits="-max_len=65536 -timeout=10"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "$jobs" -gt 1 ]; then
  logs="build-fuzz/logs/$target"
  mkdir -p "$logs"
  cd "$logs"
  exec "../../bin/$target" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" $limits \
    -print_final_stats=1 -artifact_prefix="../../artifacts/$target/" "../../corpus/$target" $seeds
fi
exec nice -n 19 "build-fuzz/bin/$target" -max_total_time="$seconds" $limits -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" $seeds
