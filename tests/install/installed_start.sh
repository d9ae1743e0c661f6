#!/usr/bin/env bash
# The installed program as a new user meets it. Installs the build (mode "prefix": cmake
# --install into a temporary prefix; mode "deb": the .deb CPack makes, unpacked into a fresh
# root), starts the installed program offscreen with an empty HOME and "--start", and
# checks that it seeds its data tree from the installed data and reaches its main window.
# Usage: installed_start.sh prefix|deb <build folder>
set -euo pipefail
mode=$1
build=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; [ -f "$work/log" ] && sed 's/^/  | /' "$work/log" >&2; exit 1; }

case $mode in
  prefix)
    cmake --install "$build" --prefix "$work/root/usr" >/dev/null
    ;;
  deb)
    # Uncompressed: the test build's program is large, and the contents are what is checked.
    cpack --config "$build/CPackConfig.cmake" -B "$work/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=none \
      >/dev/null || fail "cpack made no package"
    deb=$(ls "$work"/package/*.deb)
    dpkg-deb -x "$deb" "$work/root"
    [ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "the package's section is not science"
    [ -n "$(dpkg-deb -f "$deb" Depends)" ] || fail "the package names no dependencies"
    dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "the package does not bring Qt's translations"
    ;;
  *) fail "unknown mode $mode" ;;
esac

root=$work/root/usr
program=$root/bin/havrion
[ -x "$program" ] || fail "no program at $program"
[ -f "$root/share/applications/havrion.desktop" ] || fail "no desktop entry"
[ -f "$root/share/icons/hicolor/scalable/apps/havrion.svg" ] || fail "no icon"
grep -q '^Exec=havrion' "$root/share/applications/havrion.desktop" || fail "the desktop entry does not start the program"
[ -d "$root/share/havrion" ] || fail "no data tree in share/havrion"

home=$work/home
mkdir -p "$home"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DOCUMENTS_DIR \
  HOME="$home" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="havrion.start.info=true" \
  "$program" --start >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 1 240); do
  grep -q "main window ready" "$work/log" && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its main window was ready"
  sleep 0.5
done
grep -q "main window ready" "$work/log" || fail "the main window was not ready within 120 s"
# The horse window's charts come with the program, in a library of their own that the start
# does not load: at the main window Qt Charts is not in the process.
charts=$(find "$root" -name libhavrion_horsecharts.so | head -n 1)
[ -n "$charts" ] || fail "no chart library installed"
if grep -q libQt6Charts "/proc/$pid/maps"; then fail "the start loaded Qt Charts"; fi
# So does the HTTP client's network layer: a start without a configured server (as shipped)
# makes no request, and Qt Network is not in the process.
[ -n "$(find "$root" -name libhavrion_httpnetwork.so | head -n 1)" ] || fail "no network library installed"
if grep -q libQt6Network "/proc/$pid/maps"; then fail "the start loaded Qt Network"; fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

tree=$home/.local/share/havrion
[ -f "$tree/.seeded" ] || fail "the data tree was not seeded"
shipped=$(cd "$root/share/havrion" && find . -type f | wc -l)
seeded=$(cd "$tree" && find . -type f ! -name .seeded | wc -l)
[ "$seeded" -ge "$shipped" ] || fail "the data tree holds $seeded files, the package ships $shipped"
echo "The installed program ($mode) started, seeded $seeded files and reached its main window."
