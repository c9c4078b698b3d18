#!/usr/bin/env bash
# Tests a built Debian package without installing it: unpacks it into a
# scratch root (dpkg -x) and runs the programs from there only, with nothing
# of the build folder on any search path, then checks what a package must and
# must not hold.
# Usage: tests/packaging/test_package.sh build/package/raduzudu_VERSION_ARCH.deb
set -euo pipefail

deb="$(realpath "$1")"
source_dir="$(realpath "$(dirname "$0")/../..")"
data="$source_dir/tests/data"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

dpkg -x "$deb" "$root"
version="$(dpkg-deb -f "$deb" Version)"

# The installed programs, run with a bare environment: no library path, a
# scratch home, settings and run-time folder, the offscreen platform.
mkdir -p "$scratch/home" "$scratch/config" "$scratch/work"
mkdir -m 0700 "$scratch/runtime"
run() {
    (cd "$scratch/work" &&
        env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" \
            XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
            LD_DEBUG=libs LD_DEBUG_OUTPUT="$scratch/ld" "$@")
}
# Every object the dynamic loader initialised comes from the scratch root or
# the system, never from the source or build tree.
check_loaded() {
    local what="$1" loaded
    loaded="$(grep -h 'calling init: ' "$scratch"/ld.* | sed 's/.*calling init: //' | sort -u)"
    rm -f "$scratch"/ld.*
    if grep -q "^$source_dir/" <<<"$loaded"; then
        fail "$what loaded from the source tree: $(grep "^$source_dir/" <<<"$loaded" | tr '\n' ' ')"
    fi
    printf '%s\n' "$loaded"
}

out="$(run "$root/usr/bin/raduzudu" --version 2>&1)" || fail "raduzudu --version exited $?"
check_loaded "raduzudu --version" >/dev/null
if [ "$out" = "RIZOdevov Version $version" ]; then
    pass "raduzudu --version: $out"
else
    fail "raduzudu --version printed '$out', the package is $version"
fi

if run "$root/usr/bin/raduzudu" --pdf "$data/site.qv" "$scratch/work/site.pdf" >"$scratch/pdf.log" 2>&1; then
    loaded="$(check_loaded "raduzudu --pdf")"
    if [ "$(head -c 5 "$scratch/work/site.pdf")" = "%PDF-" ]; then
        pass "raduzudu --pdf site.qv: $(pdfinfo "$scratch/work/site.pdf" 2>/dev/null | grep '^Pages:' || echo 'a PDF')"
    else
        fail "raduzudu --pdf wrote no PDF"
    fi
    # The print module is the package's own, found beside the installed program.
    module="$(grep -i 'raduzuduprint' <<<"$loaded" || true)"
    case "$module" in
        "$root"/*) pass "print module loaded from ${module#"$root"}" ;;
        "") ;; # linked into the program rather than loaded
        *) fail "print module loaded from $module" ;;
    esac
else
    fail "raduzudu --pdf exited $?: $(cat "$scratch/pdf.log")"
    rm -f "$scratch"/ld.*
fi

# The editor itself: once its window is up it listens for later launches
# through its instance module, the package's own, and a second launch hands
# its file over and ends.
run "$root/usr/bin/raduzudu" >"$scratch/editor.log" 2>&1 &
for _ in $(seq 100); do
    compgen -G "$scratch/runtime/raduzudu-*" >/dev/null && break
    sleep 0.1
done
if compgen -G "$scratch/runtime/raduzudu-*" >/dev/null; then
    if run "$root/usr/bin/raduzudu" "$data/site.qv" >"$scratch/second.log" 2>&1; then
        pass "a second launch handed site.qv to the running editor"
    else
        fail "a second launch exited $?: $(cat "$scratch/second.log")"
    fi
else
    fail "the editor never listened: $(cat "$scratch/editor.log")"
fi
pkill -f "^$root/usr/bin/raduzudu\$" || true
wait || true
loaded="$(check_loaded "raduzudu")"
module="$(grep -i 'raduzuduinstance' <<<"$loaded" | head -1 || true)"
case "$module" in
    "$root"/*) pass "instance module loaded from ${module#"$root"}" ;;
    *) fail "instance module loaded from '$module'" ;;
esac

status=0
run "$root/usr/bin/raduzudu-cli" check "$data/site.qv" >"$scratch/check.log" 2>&1 || status=$?
check_loaded "raduzudu-cli check" >/dev/null
if [ "$status" -eq 0 ]; then
    pass "raduzudu-cli check site.qv"
else
    fail "raduzudu-cli check site.qv exited $status: $(cat "$scratch/check.log")"
fi
status=0
run "$root/usr/bin/raduzudu-cli" check "$data/full.qv" >"$scratch/check.log" 2>&1 || status=$?
rm -f "$scratch"/ld.*
if [ "$status" -eq 3 ] && grep -q "^ERROR" "$scratch/check.log"; then
    pass "raduzudu-cli check full.qv reports its errors (exit 3)"
else
    fail "raduzudu-cli check full.qv exited $status: $(head -n 5 "$scratch/check.log")"
fi

# What the package holds.
for file in usr/bin/raduzudu usr/bin/raduzudu-cli usr/share/applications/raduzudu.desktop \
    usr/share/mime/packages/raduzudu.xml usr/share/metainfo/raduzudu.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/raduzudu.png usr/share/icons/hicolor/scalable/apps/raduzudu.svg \
    usr/share/man/man1/raduzudu.1.gz usr/share/man/man1/raduzudu-cli.1.gz \
    usr/share/bash-completion/completions/raduzudu-cli \
    usr/share/doc/raduzudu/copyright usr/share/doc/raduzudu/changelog.gz; do
    [ -f "$root/$file" ] || fail "missing /$file"
done
# The desktop's caches are made on the machine by the triggers of the
# packages that own them, never shipped.
if dpkg-deb -c "$deb" | grep -E 'mime\.cache|/mime/application/|mimeinfo\.cache|icon-theme\.cache'; then
    fail "the package ships a desktop cache"
fi
# No maintainer scripts: the triggers of the cache owners do all there is
# to do, and a private module folder needs no ldconfig.
scripts="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm' || true)"
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
# Nothing of the build folder is remembered in the programs: a run path, if
# any, is relative to the installed program ($ORIGIN), never a folder.
for binary in "$root"/usr/bin/* $(find "$root/usr/lib" -name '*.so*' 2>/dev/null); do
    runpath="$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)' | sed 's/.*\[\(.*\)\]/\1/' || true)"
    if tr ':' '\n' <<<"$runpath" | grep -qv -e '^$' -e '^\$ORIGIN'; then
        fail "${binary#"$root"} has the run path $runpath"
    fi
done
desktop-file-validate "$root/usr/share/applications/raduzudu.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info \
    "$root/usr/share/metainfo/raduzudu.metainfo.xml" >/dev/null || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/raduzudu.metainfo.xml" ||
    fail "the AppStream file lists no release $version"
# The manual pages hold every command of raduzudu-cli and the editor's options.
cli_man="$(zcat "$root/usr/share/man/man1/raduzudu-cli.1.gz")"
for word in new resave report check diff plan "EXIT STATUS"; do
    grep -q "$word" <<<"$cli_man" || fail "raduzudu-cli(1) does not mention $word"
done
grep -q -- 'pdf' <(zcat "$root/usr/share/man/man1/raduzudu.1.gz") || fail "raduzudu(1) does not mention --pdf"

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "The unpacked package passes."
