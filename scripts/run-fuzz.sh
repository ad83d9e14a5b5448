#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them for a bounded
# time. Not part of CI.
#   scripts/run-fuzz.sh [target] [seconds] [jobs]
#   (default: document_container_fuzz, 300, 1)
# Targets: document_container_fuzz, form_tree_xml_fuzz (saved form trees),
# form_text_fuzz (the text form of a form), formula_parser_fuzz (the
# expressions of help texts and captions, and their year and limit tags). With more than one job each job
# runs in its own process (libFuzzer -jobs/-workers) and writes its log to
# build-fuzz/logs/<target>/fuzz-<n>.log. The corpus grows in
# build-fuzz/corpus/<target>; crashes land in build-fuzz/artifacts/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-document_container_fuzz}"
seconds="${2:-300}"
jobs="${3:-1}"

bash scripts/ensure-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-14-dev
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVAXO_BUILD_FUZZ=ON -DVAXO_BUILD_TESTS=OFF -DVAXO_BUILD_APP=OFF >/dev/null
cmake --build build-fuzz -j4 --target "$target"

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
if [ "$target" = form_tree_xml_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  # Seeds: a saved set with a return, an annex of it and an information
  # return, as the test models save them.
  printf '%s' '<?xml version="1.0"?><TZestawFormularzy><node2 sumator="" lastupdateby="1" value="3"/><TPITSkala kogodata="kdPod"><node10 sumator="" lastupdateby="1" value="1234,5678"/><node11 value="1"><node13 value="true"/></node11><node16><node17><TPITO kogodata="kdPod"><node19 sumator="&quot;&quot;,50,false" lastupdateby="1" value="50" locked="true"/></TPITO><TPITD kogodata="kdPod"/></node17></node16></TPITSkala><TPIT11 kogodata="kdMal"><node31 value="1000"/><node32 value="Płatnik ˙wiersz 2"/></TPIT11></TZestawFormularzy>' \
    >"$corpus/set"
fi
if [ "$target" = form_text_fuzz ] && [ -z "$(ls -A "$corpus")" ]; then
  # Seeds: the first byte chooses the form (0 the set with every return, 1 a
  # PIT-37 stand-in, 2 a PIT-28, 3 a PIT-40A/11A); then "ID=value" lines.
  printf '\x002=2\r\n5=1\r\n10=1234,5678\r\n11=1\r\n19=50\r\n23=30000\r\n28=1' >"$corpus/set"
  printf '\x0110=1 234,5\r\n11=2\r\n13=1\r\n19=abc' >"$corpus/pit"
  printf '\x0110=10=10=7' >"$corpus/own-id"
  printf '\x0211=30000\r\n12=5' >"$corpus/pit28"
  printf '\x0311=1' >"$corpus/pit40a"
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
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "$jobs" -gt 1 ]; then
  logs="build-fuzz/logs/$target"
  mkdir -p "$logs"
  cd "$logs"
  exec "../../bin/$target" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix="../../artifacts/$target/" "../../corpus/$target"
fi
exec "build-fuzz/bin/$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus"
