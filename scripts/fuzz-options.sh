# The options every run of a fuzz target gets, the long runs of
# scripts/run-fuzz.sh and CI's short ones (scripts/check-fuzz-targets.sh)
# alike. Sourced, not run.

# libFuzzer's limits of one target: vaxo_fuzz_limits <target> [MB], the
# memory budget raised by MB where the build's own code takes more (the
# test build's sanitized libraries, see scripts/check-fuzz-targets.sh).
# Every input that takes more than ten seconds or more memory than a reader
# may need is a finding (a block that inflates without bound took 860 MB).
# Readers of long texts get inputs up to 64 KiB (a short cap hides quadratic
# passes); readers of whole files, inputs as large as the files they read.
# Leaks are looked for once, when the run ends (-detect_leaks=0 stops
# libFuzzer's search after every input that kept memory, which ran each such
# input twice and took a third of the time of the targets that keep caches;
# the leak sanitizer still checks the whole run at its end, and a leak there
# fails the run).
vaxo_fuzz_limits() {
  local limits="-timeout=10" rss=512
  case "$1" in
    formula_parser_fuzz|layout_xml_fuzz|ini_*_fuzz|fast_mem_ini_fuzz|form_set_exchange_fuzz|\
    upo_fuzz|registry_fuzz|version_list_fuzz|form_data_text_fuzz|\
    fmx_reader_fuzz|mosaik_export_fuzz|ledgora_income_book_fuzz|upo_print_fuzz|\
    saved_returns_index_fuzz|ledgora_taxpayers_fuzz|import_mosaik_fuzz|ldq_query_fuzz|\
    eqr_db_fuzz|update_download_fuzz)
      limits="$limits -max_len=65536" ;;
    # Library files and form projects: whole files.
    elf_file_fuzz|project_file_fuzz)
      limits="$limits -max_len=1048576" ;;
    # Form definitions run to 400 KB (PIT-36): inputs as long as the largest.
    qrd_reader_fuzz)
      limits="$limits -max_len=524288 -len_control=0" ;;
    document_container_fuzz|hta_file_fuzz)
      limits="$limits -max_len=1048576" ;;
    # A whole return is calculated per input: its sets take more memory.
    form_tree_xml_fuzz|form_text_fuzz|data_transfer_set_fuzz)
      rss=1536 limits="$limits -max_len=262144" ;;
    # Whole files of returns, as long as a file of many compressed blocks: the
    # budgets of what a file may inflate to (32 MiB last year's, 64 MiB a
    # saved return) and of its forms keep a reader within a few hundred MB,
    # so more is a finding. Without -len_control=0 libFuzzer grows its inputs
    # too slowly to reach such files in a run.
    saved_return_fuzz|import_2017_fuzz|previous_year_income_fuzz|saved_return_links_fuzz|\
    saved_returns_catalogue_fuzz|form_data_lines_fuzz)
      rss=640 limits="-timeout=20 -max_len=4194304 -len_control=0" ;;
  esac
  # The targets that reach the returns cover tens of thousands of features in
  # every input; libFuzzer's entropic schedule looks each of them up in its
  # list of rare features on every run, which took more time than the input
  # itself and grows with the run. The plain schedule keeps their runs short.
  case "$1" in
    form_text_fuzz|form_tree_xml_fuzz|data_transfer_set_fuzz|saved_return_fuzz|import_2017_fuzz|\
    previous_year_income_fuzz|saved_return_links_fuzz|saved_returns_catalogue_fuzz|\
    form_data_lines_fuzz|project_file_fuzz)
      limits="$limits -entropic=0" ;;
  esac
  echo "$limits -rss_limit_mb=$((rss + ${2:-0})) -detect_leaks=0"
}

# The sanitizers' options of one target: vaxo_fuzz_sanitizer_env <target>
# (exported; options already set in the environment are kept).
#   ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1
#   UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The address sanitizer keeps freed memory aside to catch its later use;
# its default 256 MB of it counted against the RSS budgets above and took
# most of them. 16 MB still holds what an input freed a moment before.
vaxo_fuzz_sanitizer_env() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:detect_leaks=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # A target that makes a Qt application for the process leaves Qt's font
  # caches to the end of the process.
  case "$1" in
    project_file_fuzz)
      export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan-qt-application.supp}" ;;
  esac
}

# A scratch folder for the files the targets write (their TMPDIR), in memory
# where /dev/shm takes it: the catalogue's target writes every input as a
# file and its index with fsync, which on a disk took a third of its time.
# The caller removes it.
vaxo_fuzz_scratch() {
  local base=/dev/shm
  [ -d "$base" ] && [ -w "$base" ] || base="${TMPDIR:-/tmp}"
  mktemp -d "$base/vaxo-fuzz-run-XXXXXX"
}
