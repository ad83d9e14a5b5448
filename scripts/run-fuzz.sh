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
# ledgora_income_book_fuzz (the accounting program's income book files),
# layout_xml_fuzz (the layout XML), ini_file_fuzz, fast_mem_ini_fuzz,
# ini_text_fuzz and ini_register_fuzz (the INI classes and the register of
# open files), form_set_exchange_fuzz (the form-set exchange file, .PIT),
# upo_fuzz (the e-filing receipts), saved_return_fuzz (the forms of a saved
# return inside its container), registry_fuzz (the registry's hive files),
# version_list_fuzz (the update server's version list and the download
# checks), hta_file_fuzz (the help's page archives), upo_print_fuzz (the
# receipt read for print), saved_returns_index_fuzz (the catalogue's index),
# import_2017_fuzz (last year's returns converted by the import),
# import_mosaik_fuzz (Fiscora/Mosaik's exports converted into returns),
# previous_year_income_fuzz (last year's income asked for by the e-filing),
# saved_return_links_fuzz (a saved return loaded with the links between its
# forms), ledgora_taxpayers_fuzz (the accounting program's taxpayer files),
# ldq_query_fuzz (the rows of the accounting program's access module),
# elf_file_fuzz (a library's file looked at before it is loaded),
# eqr_db_fuzz (the e-filing program's database of send states),
# update_download_fuzz (the update's page and its download prepared),
# project_file_fuzz (a form project file from outside), form_data_lines_fuzz
# (the text of a set of forms, "DTX="), saved_returns_catalogue_fuzz (the
# catalogue reading a saved return).
# The seeds of the readers' targets are written by the program's writers:
# build fuzz_seeds in the test build and run it over fuzz/corpus. The test
# build replays every corpus (fuzz_corpus.* tests), so an input kept there
# that crashes fails the tests.
# VAXO_FUZZ_RUNS=n stops a run after n inputs; VAXO_FUZZ_NO_BUILD=1 runs what
# is built (for several runs at once).
# With more than one job each job
# runs in its own process (libFuzzer -jobs/-workers) and writes its log to
# build-fuzz/logs/<target>/fuzz-<n>.log. The corpus grows in
# build-fuzz/corpus/<target>; crashes land in build-fuzz/artifacts/<target>.
# Every run has the options of scripts/fuzz-options.sh (CI's short runs too):
#   ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1
#   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
#   libFuzzer -detect_leaks=0 (leaks are checked once, when the run ends)
# so that a memory budget measures the reader, not the address sanitizer's
# quarantine (256 MB by default).
# Inputs a second of each target over its seeds and their mutations, one
# core, this build (clang 16, ASan+UBSan, libFuzzer), 8 s runs, and for the
# targets that reach whole returns 20 s runs from the seeds with -seed=1
# (names without _fuzz). A target below 100 a second finds little.
#   elf_file 13 900, fmx_reader 11 000, upo_print 8 300, hta_file 6 000,
#   version_list 5 800, update_download 5 200, ini_text 5 000,
#   mosaik_export 5 000, formula_parser 4 800, ledgora_income_book 3 700,
#   document_container 3 000, layout_xml 2 200, form_set_exchange 1 900,
#   registry 1 900, ini_register 1 800, saved_returns_index 1 500,
#   project_file 1 000, ldq_query 980, upo 800, ledgora_taxpayers 720,
#   eqr_db 670, saved_return 520, import_mosaik 400, fast_mem_ini 340,
#   ini_file 240, qrd_reader 130, saved_returns_catalogue 120,
#   form_data_text 120;
#   too slow: previous_year_income 70, form_tree_xml 44, form_text 28,
#   import_2017 19, data_transfer_set 17, form_data_lines 1,
#   saved_return_links 1.
# What keeps them there, from their profiles:
# - form_tree_xml, form_text, data_transfer_set and the loading targets
#   make and calculate whole returns for every input: one PIT-37 of 526
#   bytes takes 0.13 s in form_data_lines, a joint PIT-36 with its annexes
#   0.2 s in form_tree_xml. About a fifth of it is the coverage's
#   tracing of comparisons, the rest the engine's calculation pass (the
#   links recorded on every read) and the building and freeing of its
#   nodes; most mutated texts of form_tree_xml are refused before a set
#   is made.
# - import_2017 and previous_year_income: a file whose blocks inflate to
#   the 32 MiB budget takes 0.4 s to refuse, most of it zlib's inflating
#   and the inflated text's copy; the other seeds take a few ms.
# - form_data_lines and saved_return_links: their runs end within the
#   first inputs. The seeds of 201 forms turn into files of 200 forms (the
#   limit): 200 PIT-37 took 79 s in form_data_lines (0.4 s a form, against
#   0.13 s for one PIT-37 alone), past the 20 s time limit, and 200 returns
#   take more than the 640 MB budget in saved_return_links (320-420 MB
#   live). Without those seeds form_data_lines runs at 2 a second, and
#   saved_return_links still ends out of memory on a file whose blocks
#   inflate to the 64 MiB budget (several 30 MiB copies of the text alive
#   at once, over the 374 MB the target holds once its seeds ran).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-document_container_fuzz}"
seconds="${2:-300}"
jobs="${3:-1}"

# Clang 16 and libFuzzer in its runtime package come with the build's
# packages.
[ -z "${VAXO_FUZZ_NO_BUILD:-}" ] && bash scripts/ensure-deps.sh
app=OFF
case "$target" in
  qrd_reader_fuzz|form_data_text_fuzz|mosaik_export_fuzz|ledgora_income_book_fuzz) app=ON ;;
  layout_xml_fuzz|ini_*_fuzz|fast_mem_ini_fuzz|form_set_exchange_fuzz|version_list_fuzz) app=ON ;;
  hta_file_fuzz|upo_print_fuzz|saved_returns_index_fuzz|ledgora_taxpayers_fuzz) app=ON ;;
  import_2017_fuzz|import_mosaik_fuzz|previous_year_income_fuzz|saved_return_links_fuzz) app=ON ;;
  ldq_query_fuzz|eqr_db_fuzz|update_download_fuzz|project_file_fuzz) app=ON ;;
  form_data_lines_fuzz|saved_returns_catalogue_fuzz) app=ON ;;
esac
# A build with the program's layers serves every target.
[ -f build-fuzz/CMakeCache.txt ] && grep -q '^VAXO_BUILD_APP:BOOL=ON' build-fuzz/CMakeCache.txt && app=ON
if [ -z "${VAXO_FUZZ_NO_BUILD:-}" ]; then
  CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVAXO_BUILD_FUZZ=ON -DVAXO_BUILD_TESTS=OFF -DVAXO_BUILD_APP=$app >/dev/null
  cmake --build build-fuzz -j"${VAXO_FUZZ_BUILD_JOBS:-2}" --target "$target"
fi

corpus="build-fuzz/corpus/$target"
artifacts="build-fuzz/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
# Every target starts from its seeds in fuzz/corpus/<target> (read only; new
# inputs go to build-fuzz/corpus).
seeds=""
[ -d "fuzz/corpus/$target" ] && seeds="$PWD/fuzz/corpus/$target"
# The limits and the sanitizers' options of the target
# (scripts/fuzz-options.sh).
source scripts/fuzz-options.sh
limits="$(vaxo_fuzz_limits "$target")"
[ -n "${VAXO_FUZZ_RUNS:-}" ] && limits="$limits -runs=$VAXO_FUZZ_RUNS"
vaxo_fuzz_sanitizer_env "$target"
scratch="$(vaxo_fuzz_scratch)"
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
if [ "$jobs" -gt 1 ]; then
  logs="build-fuzz/logs/$target"
  mkdir -p "$logs"
  cd "$logs"
  "../../bin/$target" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" $limits \
    -print_final_stats=1 -artifact_prefix="../../artifacts/$target/" "../../corpus/$target" $seeds
  exit
fi
nice -n 19 "build-fuzz/bin/$target" -max_total_time="$seconds" $limits -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" $seeds
