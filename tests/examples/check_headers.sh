# Sourced by check_installed.sh.
# check_headers PREFIX WORK: the installed headers are the public ones alone, include nothing but
# the standard library and each other, name no SDL, OpenGL, libpng or FreeType type, and each
# compiles on its own in a translation unit that includes only it.
check_headers() {
  local prefix=$1 work=$2 header relative name
  local source_root
  source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  [ "$(ls "$prefix/include")" = "brindlecove" ] || fail "more than brindlecove/ installed in include/"
  mkdir -p "$work"
  while IFS= read -r header; do
    relative=${header#"$prefix/include/"}
    case $relative in
      */export.h | */*_export.h) ;;
      *) compgen -G "$source_root/*/include/$relative" >/dev/null ||
        compgen -G "$source_root/*/*/include/$relative" >/dev/null ||
        fail "$relative is installed but is no public header of the source tree" ;;
    esac
    check_includes "$prefix" "$header" "$relative"
    name=${relative//\//_}
    printf '#include <%s>\n' "$relative" >"$work/${name%.h}.cpp"
  done < <(find "$prefix/include" -type f | sort)
  compile_fragments "$prefix" "$work"
}

# check_includes PREFIX HEADER RELATIVE
check_includes() {
  local prefix=$1 header=$2 relative=$3 included
  while IFS= read -r included; do
    case $included in
      '"brindlecove/'*'"') [ -f "$prefix/include/$(tr -d '"' <<<"$included")" ] ||
        fail "$relative includes $included, which is not installed" ;;
      '<'*[./]*'>') fail "$relative includes $included: a public header includes the standard library and brindlecove/ only" ;;
      '<'*'>') ;;
      *) fail "$relative includes $included: public headers include brindlecove/... only" ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$header")
  # Comments may name them; declarations may not. The one exception: the embedding header takes
  # the host's own window and events, declared there without SDL's headers.
  local allowed='^$'
  [ "$relative" = brindlecove/platform/host_window.h ] && allowed='\b(SDL_Window|SDL_Event)\b'
  if sed -e 's://.*$::' "$header" | sed -E "s/$allowed//g" | grep -Eq '\b(SDL_[A-Za-z]+|GL(u?int|enum|sizei|float|boolean)|png_[a-z]+|FT_[A-Za-z]+)\b'; then
    fail "$relative names a type of SDL, OpenGL, libpng or FreeType"
  fi
}
