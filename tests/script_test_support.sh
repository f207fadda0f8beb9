# Sourced by the shell tests: a scratch folder $work, removed at exit even where a test made
# parts of it read-only, and fail MESSAGE, which ends the test with the message.
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
