#!/bin/sh
# Kordat as installed: lays the program out under a scratch root, either with
#   destdir   cmake --install into DESTDIR (prefix /usr), or
#   package   cpack's .deb unpacked with dpkg -x,
# then checks the layout, runs the installed kordat-cli on the installed
# sample, and has the freedesktop tools judge the entry, the metainfo, the
# MIME types and the manual pages.
#   installed_layout_test.sh MODE BUILD_DIR SCRATCH DESKTOP(0|1) APP_ID VERSION
set -eu
mode=$1 build=$2 scratch=$3 desktop=$4 appid=$5 version=$6
root=$scratch/root
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

rm -rf "$scratch"
mkdir -p "$root"

case $mode in
destdir)
    DESTDIR=$root "${CMAKE_COMMAND:-cmake}" --install "$build" --prefix /usr >"$scratch/install.log" ||
        { cat "$scratch/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
    ;;
package)
    (cd "$scratch" && "${CPACK_COMMAND:-cpack}" --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >cpack.log 2>&1) ||
        { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
    deb=$(ls "$scratch"/pkg/kordat_*.deb)
    dpkg-deb -x "$deb" "$root"
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = kordat ] || fail "package name $(field Package)"
    [ "$(field Version)" = "$version-1" ] || fail "package version $(field Version), project $version"
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
    depends=$(field Depends)
    echo "Depends: $depends"
    libs="libc6 libstdc++6"
    [ "$desktop" = 1 ] && libs="$libs libqt6widgets6 libqt6printsupport6"
    for lib in $libs; do
        case ", $depends" in *", $lib "* | *", $lib,"* | *", $lib") ;; *) fail "Depends lacks $lib" ;; esac
    done
    dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1; print "not root-owned: " $0 } END { exit bad }' ||
        fail "files not owned by root"
    ok "package $(basename "$deb")"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac

usr=$root/usr
share=$usr/share

# Everything lands in the freedesktop places under the prefix, nothing else.
stray=$(cd "$root" && find . -type f | grep -Ev '^\./usr/(bin/kordat(-cli)?|share/(kordat|applications|metainfo|mime/packages|icons/hicolor|man/man1)/.+)$' || true)
[ -z "$stray" ] || fail "unexpected files installed: $stray"

expect="bin/kordat-cli share/kordat/Przyklad.krd share/kordat/Przyklad.lkt share/kordat/krd2022.rtf
share/kordat/help/1.html share/mime/packages/kordat.xml share/man/man1/kordat-cli.1.gz"
sizes="16 24 32 48 64 128 256"
desktop_files="bin/kordat share/applications/$appid.desktop share/metainfo/$appid.metainfo.xml
share/icons/hicolor/scalable/apps/kordat.svg share/man/man1/kordat.1.gz"
for s in $sizes; do desktop_files="$desktop_files share/icons/hicolor/${s}x$s/apps/kordat.png"; done
if [ "$desktop" = 1 ]; then
    expect="$expect $desktop_files"
else
    for f in $desktop_files; do [ ! -e "$usr/$f" ] || fail "$f installed without the desktop program"; done
fi
for f in $expect; do [ -s "$usr/$f" ] || fail "missing $f"; done
# Every help page and data file of the source tree is there.
src=$(dirname "$0")/../../data
(cd "$src" && find . -type f ! -name CMakeLists.txt) | while read -r f; do
    cmp -s "$src/$f" "$share/kordat/$f" || { echo "FAIL: share/kordat/$f differs or is missing" >&2; exit 1; }
done || failures=$((failures + 1))

# Installed programs carry no path back into the build tree.
for exe in "$usr"/bin/*; do
    if readelf -d "$exe" | grep -E 'RPATH|RUNPATH'; then fail "$(basename "$exe") has a run path"; fi
done

# The installed kordat-cli reads the installed samples and says what the
# built one says of them.
cli=$usr/bin/kordat-cli
for args in "info $share/kordat/Przyklad.krd" "info --timetable $share/kordat/Przyklad.lkt" "report $share/kordat/Przyklad.krd"; do
    # shellcheck disable=SC2086 # the arguments split at spaces
    out=$("$cli" $args) || fail "installed kordat-cli $args"
    # shellcheck disable=SC2086
    [ -n "$out" ] && [ "$out" = "$("$build/bin/kordat-cli" $args)" ] || fail "installed kordat-cli $args: $out"
done
"$cli" fill "$share/kordat/Przyklad.krd" -o "$scratch/filled.krd" >/dev/null || fail "kordat-cli fill"
"$cli" report "$scratch/filled.krd" >/dev/null || fail "kordat-cli report on the filled plan"
ok "installed kordat-cli"

# Manual pages render without a warning.
for page in "$share"/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# kordat-cli's manual page knows every command and option its help lists.
manual=$(MANWIDTH=250 man -l "$share/man/man1/kordat-cli.1.gz" 2>/dev/null)
commands=$("$cli" --help | sed -n '/^Polecenia:/,/^$/s/^  \([a-z-]*\) .*/\1/p')
[ -n "$commands" ] || fail "no commands in kordat-cli --help"
for command in "" $commands; do
    [ -z "$command" ] || echo "$manual" | grep -Eq "^ +$command( |$)" || fail "manual page lacks the command $command"
    # shellcheck disable=SC2086 # no command: the program's own help
    for option in $("$cli" $command --help | sed -n '/^Opcje:/,/^$/p' | grep -Eo -- '--[a-z-]+' | sort -u); do
        echo "$manual" | grep -q -- "$option" || fail "manual page lacks ${command:-kordat-cli} $option"
    done
done

# The MIME types: by name, and a duty plan by its first bytes; a timetable
# without its extension and plain noise are not taken for a duty plan.
update-mime-database "$share/mime" || fail "update-mime-database"
mkdir -p "$scratch/files" "$scratch/xdg-home"
cp "$share/kordat/Przyklad.krd" "$scratch/files/plan.krd"
cp "$share/kordat/Przyklad.krd" "$scratch/files/plan-bez-rozszerzenia"
cp "$share/kordat/Przyklad.lkt" "$scratch/files/lekcje.lkt"
cp "$share/kordat/Przyklad.lkt" "$scratch/files/lekcje-bez-rozszerzenia"
head -c 121 "$share/kordat/Przyklad.krd" >"$scratch/files/sam-katalog"
dd if=/dev/zero bs=1 count=200 2>/dev/null | tr '\0' 'x' >"$scratch/files/tekst"
while read -r name type; do
    got=$(XDG_DATA_HOME=$scratch/xdg-home XDG_DATA_DIRS=$share:/usr/share \
        gio info -a standard::content-type "$scratch/files/$name" | sed -n 's/.*standard::content-type: //p')
    [ "$got" = "$type" ] || fail "$name is $got, expected $type"
done <<TYPES
plan.krd application/x-kordat-duty-plan
plan-bez-rozszerzenia application/x-kordat-duty-plan
sam-katalog application/x-kordat-duty-plan
lekcje.lkt application/x-kordat-timetable
lekcje-bez-rozszerzenia application/octet-stream
tekst text/plain
TYPES
ok "MIME types"

if [ "$desktop" = 1 ]; then
    entry=$share/applications/$appid.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate"
    grep -qx 'Exec=kordat %f' "$entry" || fail "the entry does not open a file with kordat"
    for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
        grep -q "type=\"$type\"" "$share/mime/packages/kordat.xml" || fail "entry's $type is not defined"
    done
    # A file manager's double click: the entry is the default for a duty plan.
    update-desktop-database "$share/applications" || fail "update-desktop-database"
    default=$(PATH=$usr/bin:$PATH XDG_DATA_HOME=$scratch/xdg-home XDG_DATA_DIRS=$share:/usr/share \
        XDG_CONFIG_HOME=$scratch/xdg-home XDG_CONFIG_DIRS=$scratch/xdg-home gio mime application/x-kordat-duty-plan | head -1)
    case $default in *": $appid.desktop") ;; *) fail "duty plans open with: $default" ;; esac
    metainfo=$share/metainfo/$appid.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
    for s in $sizes; do
        png=$share/icons/hicolor/${s}x$s/apps/kordat.png
        # width and height: big-endian at bytes 16 and 20 of a PNG
        dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
        [ "$dims" = "${s}x$s" ] || fail "icon ${s}x$s is $dims"
    done
    ok "desktop entry, metainfo, icons"

    # The installed desktop program starts (its libraries and Qt's plugins
    # resolve) and keeps running with the installed sample open.
    status=0
    HOME=$scratch/xdg-home QT_QPA_PLATFORM=offscreen timeout 5 "$usr/bin/kordat" >"$scratch/kordat.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || { cat "$scratch/kordat.log" >&2; fail "installed kordat ended with status $status"; }
    ok "installed kordat starts"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed ($mode)"
