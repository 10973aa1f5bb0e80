# Sourced by check_installed.sh.
# check_api_list PREFIX: every public function that an installed header declares (namespace
# functions, and the public members of its classes, but for constructors, destructors and
# operators) is named in backticks in the section of docs/api.md headed by that header.
check_api_list() {
  local prefix=$1 root api header relative name missing=()
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  api=$root/docs/api.md
  while IFS= read -r header; do
    relative=${header#"$prefix/include/"}
    case $relative in */export.h | */*_export.h) continue ;; esac
    grep -qx "## \`$relative\`" "$api" || {
      missing+=("$relative (no section)")
      continue
    }
    while IFS= read -r name; do
      api_section "$api" "$relative" | grep -o '`[^`]*`' | grep -qw -- "$name" ||
        missing+=("$relative: $name")
    done < <(public_functions "$header" | sort -u)
  done < <(find "$prefix/include" -name '*.h' | sort)
  [ ${#missing[@]} -eq 0 ] || fail "docs/api.md does not name: ${missing[*]}"
}

# api_section API HEADER: the lines of the section headed "## `HEADER`".
api_section() {
  awk -v heading="## \`$2\`" '/^## / { inside = ($0 == heading); next } inside' "$1"
}

# public_functions HEADER: the names of the functions it declares that a program may call.
public_functions() {
  sed -e 's://.*$::' "$1" | awk '
    /^#/ { next }
    # A class opens private, a struct public; the closing brace at the left margin ends either.
    /^(class|struct) [^;]*\{ *$/ {
      public = ($1 == "struct")
      name = $0
      sub(/^(class|struct) +(\[\[[a-z]+\]\] +)?([A-Z0-9_]+_EXPORT +)?/, "", name)
      sub(/[^A-Za-z0-9_].*$/, "", name)
      type = name
      next
    }
    /^};/ { type = ""; next }
    /^ *public:/ { public = 1; next }
    /^ *(private|protected):/ { public = 0; next }
    type != "" && !public { next }
    /^ *return / || /operator/ || /^ *using / { next }
    {
      text = $0
      sub(/\{.*$/, "", text)   # an inline body
      sub(/ = .*$/, "", text)  # an initialiser, "= 0", "= default", "= delete"
      if (match(text, /[A-Za-z_~][A-Za-z0-9_]*\(/)) {
        name = substr(text, RSTART, RLENGTH - 1)
        if (name != type && name !~ /^~/ && name !~ /^(alignas|decltype|sizeof|static_assert)$/)
          print name
      }
    }
  '
}
