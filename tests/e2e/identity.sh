#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How a task bar sees the game under openbox: during the intro it has one window, which is
# listed, and the main window carries the game's icon and a class naming its menu entry.
# identity.sh PALIX32 DATADIR DESKTOPFILE
set -u
palix=$1 data=$2 desktop=$3 case=identity
source "$(dirname "$0")/display.sh"
startdisplay 1024x768
cp "$data"/*.jpg "$data"/*.bmp "$work"/

# The windows openbox manages, as a task bar or a switcher lists them: not transient for
# another window, not asking to be left out, of the normal type.
listed() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xprop -id "$w" WM_TRANSIENT_FOR | grep -q 'window id' && continue
        xprop -id "$w" _NET_WM_STATE | grep -q SKIP_TASKBAR && continue
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -qv '_NET_WM_WINDOW_TYPE_NORMAL\|not found' && continue
        echo "$w"
    done
}
clients() { xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | wc -l; }

startgame "$palix"
main=$(waitwindow Palix32) || fail "no main window"
# The splash shows inside the main window for three seconds: openbox manages one window,
# and it is the one listed.
sleep 1
pixel() { import -window root -crop 1x1+"$1"+"$2" txt:- | tail -n1 | grep -o '#[0-9A-F]*'; }
[[ "$(pixel 10 10)" =~ ^#0+$ ]] || fail "no splash on screen: $(pixel 10 10) at (10, 10)"
[ "$(clients)" -eq 1 ] || fail "during the intro openbox manages $(clients) windows"
shown=$(listed)
[ "$((shown))" = "$main" ] || fail "the window listed during the intro is '$shown', not the main window $main"

# WM_CLASS(STRING) = "instance", "class": the class must name the menu entry.
class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wanted" ] || wanted=$(basename "$desktop" .desktop)
[ "$class" = "$wanted" ] || fail "WM_CLASS class '$class', the menu entry expects '$wanted'"

icon=$(xprop -id "$main" _NET_WM_ICON)
for size in 16 32 48; do
    grep -q "Icon ($size x $size)" <<<"$icon" || fail "_NET_WM_ICON has no $size x $size picture"
done
echo "ok ($case)"
