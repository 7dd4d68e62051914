#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Palix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under sway: wayland.sh PALIX32 DATADIR VPOINTER CASE
#   start     the full-screen window and its app id; the pointer and keys reach it; no graphics driver in memory; Escape ends it
#   idle      the idle screen after the splash, beside the same moment under Xvfb and openbox,
#             in no more than two buffers
#   mouse     a game started with the pointer, through the difficulty dialog and Get ready,
#             and a card turned by a click
#   keyboard  the same with keys alone: Return starts, Return chooses Easy, Space turns
#   boxes     boxes over the full-screen window, in front and with the keyboard: Get ready
#             answered by a click, "End this game?" by Escape (No) and by a click (Yes); the
#             keys reach the game after each
#   boxkeys   every kind of box by keys alone: the info screen (Tab, arrows, Return; Escape
#             leaves it open, Space closes it), the difficulty dialog (Tab round its buttons),
#             Get ready (Tab, Return), "End this game?" (Tab or Left to No; Return for Yes)
#   namebox   a game lost on Difficult, a name typed into the box (Escape leaves it open, Tab
#             goes round it and its button), the table of scores
#   lostsway  the same game; sway dies while the name box holds "Zed": the entry is saved
#   info      Help, About and Scores open in front and close again
#   preview   a card clicked 0.9 s into the preview is turned once the board is covered
#   zoom      the game at --zoom=2: the difficulty dialog and Get ready drawn at twice their size
#   hidpi     output scale 2: the board drawn in device pixels
#   away      the idle window on another workspace for a second: back, the sweep goes on
set -u
palix=$1 data=$2 vpointer=$3 case=$4
here=$(dirname "$0")

# The idle screen under X11 first, in a subshell of its own: the e2e tests' display.
if [ "$case" = idle ]; then
    x11=$(mktemp --suffix=.ppm)
    (
        source "$here/../e2e/display.sh"
        startdisplay 1024x768
        cp "$data"/*.jpg "$data"/*.bmp "$work"/
        export XDG_CONFIG_HOME="$work/config"
        startgame "$palix"
        waitwindow Palix32 >/dev/null || fail "no main window under X11"
        sleep 8
        import -window root -depth 8 ppm:"$x11" || fail "no screenshot under X11"
    ) || { rm -f "$x11"; exit 1; }
fi

source "$here/sway.sh"
[ -n "${x11:-}" ] && mv "$x11" "$work/x11.ppm"

scale=1
size=1024x768
[ "$case" = hidpi ] && scale=2 size=2048x1536
args=()
[ "$case" = zoom ] && size=2048x1536 args=(--zoom=2)
startsway "$size" "$scale"
# Sway draws the pointer into its screenshots: it starts clear of every place looked at.
pointer move 650 540

if [ "$case" = namebox ] || [ "$case" = lostsway ]; then
    # Ten entries "a" with -1 points, scrambled as the game stores them (each byte plus 7,
    # every field closed by 0x01): any score at all earns the first place.
    for _ in $(seq 10); do printf 'h\00148\001'; done >"$game/scores"
fi
startgame "$palix" "$data" "${args[@]}"
waitview Palix32 || fail "no main window"
front Palix32
appid Palix32
sleep 5  # the intro splash

# Pictures of the screen, in device pixels; places and sizes below are in logical pixels.
screen() { shot "$work/screen.ppm"; }
at() { echo $(($1 * scale)); }
colour() { pixels pixel "$work/screen.ppm" "$(at "$1")" "$(at "$2")"; }
# differ X Y PICTURE: how many pixels of the screen at X Y differ from the picture (PPM).
differ() {
    local w h
    read -r w h <<<"$(pixels size "$3")"
    pixels differ "$work/screen.ppm" "$(at "$1")" "$(at "$2")" "$3" 0 0 "$w" "$h"
}
picture() { convert "$data/$1" -depth 8 ppm:"$work/$1.ref" && echo "$work/$1.ref"; }
sharp=
[ $scale -eq 2 ] && sharp=@2x
back=$(picture "kal$sharp.bmp") lit=$(picture "kal2$sharp.bmp")
# The cell of card N (1 to 20, row by row) on the board.
cell() { echo "$(((($1 - 1) % 5) * 130)) $(((($1 - 1) / 5) * 130))"; }
# card N: what card N shows now: back, lit (the highlighted back) or face. Sway draws the
# pointer into its screenshots: a back under it still counts as that back.
card() {
    screen
    local pointer=$((600 * scale * scale))
    if [ "$(differ $(cell "$1") "$back")" -le $pointer ]; then echo back
    elif [ "$(differ $(cell "$1") "$lit")" -le $pointer ]; then echo lit
    else echo face
    fi
}
expectcard() {
    local seen
    seen=$(card "$1")
    [ "$seen" = "$2" ] || fail "card $1 shows a $seen, not a $2"
}

red=ff0000 blue=0000ff
# A point inside each menu button, clear of its text.
button() { case $1 in Start) echo 700 36 ;; Help) echo 700 84 ;; About) echo 700 132 ;; Scores) echo 700 180 ;; Exit) echo 700 228 ;; esac; }
expectbutton() {
    screen
    local seen
    seen=$(colour $(button "$1"))
    [ "$seen" = "$2" ] || fail "the $1 button is $seen, not $2"
}

# A box over the full-screen window may be a window of its own, which must then be visible
# and focused in sway's tree; or it is drawn inside the game's window, framed under a title
# bar (an info page at the window's top left, unframed), and the game's window, still its
# only one, keeps the keyboard. Either way it takes the keys.
# The box sets $boxrect: its client area, "X Y W H" in logical pixels.
onlywindow() {
    local views
    views=$(tree | jq -c '[.. | objects | select(.pid? != null) | .name]')
    [ "$views" = '["Palix32"]' ] || fail "the game has windows $views"
    front Palix32
}
# box TITLES [SECONDS]: waits for a box (10 seconds unless told) and sets $boxrect; fails
# unless it is in front. A window of its own must bear one of the TITLES (a|b).
box() {
    local found other
    boxid=
    for _ in $(seq $((${2:-10} * 5))); do
        other=$(tree | jq -c '[.. | objects | select(.pid? != null and .name != "Palix32")] | last // empty')
        if [ -n "$other" ]; then
            boxid=$(echo "$other" | jq .id)
            found=$(echo "$other" | jq -r .name)
            [[ "$found" =~ ^($1)$ ]] || fail "a window '$found' came, not '$1'"
            front "$found"
            appid "$found"
            boxrect=$(echo "$other" | jq -r '.rect | "\(.x) \(.y) \(.width) \(.height)"')
            return 0
        fi
        screen
        found=$(pixels frame "$work/screen.ppm")
        if [ -n "$found" ]; then
            onlywindow
            boxrect=$(echo "$found" | awk -v s="$scale" '{ print $1 / s, $2 / s, $3 / s, $4 / s }')
            cp "$work/screen.ppm" "$work/box.ppm"
            return 0
        fi
        sleep 0.1
    done
    fail "no '$1' box"
}
# infobox TITLE: the same for the info screen (Help, About, High Scores), whose page shows
# its text on a blue ground at the top left.
infobox() {
    for _ in $(seq 50); do
        if [ -n "$(view "$1")" ]; then
            front "$1"
            appid "$1"
            boxrect=$(field "$1" rect | jq -r '"\(.x) \(.y) \(.width) \(.height)"')
            return 0
        fi
        screen
        if [ "$(colour 20 12)" = 8080ff ]; then
            onlywindow
            boxrect="0 0 792 523"
            return 0
        fi
        sleep 0.1
    done
    fail "no '$1' screen"
}
# boxgone TITLE: once the box answered has gone, the game's window has the keyboard again.
# Drawn inside, it has gone when its client area shows something else: another box in the
# same place may follow at once, and its text alone tells it apart.
boxgone() {
    local x y w h differ
    read -r x y w h <<<"$boxrect"
    if [ -n "$boxid" ]; then
        waitclosed "$boxid"  # the next may follow at once, in the same title
    else
        for _ in $(seq 50); do
            screen
            differ=$(pixels differ "$work/screen.ppm" "$(at "$x")" "$(at "$y")" "$work/box.ppm" \
                     "$(at "$x")" "$(at "$y")" "$(at "$w")" "$(at "$h")" 32)
            [ $((differ * 200)) -gt $((w * h * scale * scale)) ] && break
            sleep 0.1
        done
        [ $((differ * 200)) -gt $((w * h * scale * scale)) ] || fail "the '$1' box is still there"
    fi
    rm -f "$work/box.ppm"
    front Palix32
}
# infogone TITLE: the same for the info screen.
infogone() {
    if [ -n "$(view "$1")" ]; then
        waitgone "$1"
    else
        for _ in $(seq 50); do
            screen
            [ "$(colour 20 12)" != 8080ff ] && break
            sleep 0.1
        done
        [ "$(colour 20 12)" != 8080ff ] || fail "the '$1' screen is still there"
    fi
    front Palix32
}
# clickbox X Y: a click at X Y in the box's client area.
clickbox() {
    local x y w h
    read -r x y w h <<<"$boxrect"
    pointer moveclick $((x + $1)) $((y + $2))
}
# boxbutton N: a click on the Nth button (from the left) of a message box.
boxbutton() {
    local x y w h bx by
    read -r x y w h <<<"$boxrect"
    pointer move 0 0  # sway would draw it into the picture
    shot "$work/buttons.ppm" "$x" "$y" "$w" "$h"
    read -r bx by <<<"$(pixels buttons "$work/buttons.ppm" | sed -n "$1p")"
    [ -n "$bx" ] || fail "no button $1 in the box at $boxrect"
    pointer moveclick $((x + bx / scale)) $((y + by / scale))
}
# ready: Get ready in front, answered by Return, then the two seconds of preview.
ready() {
    box 'Palix 3 for Windows'
    press Return
    boxgone 'Palix 3 for Windows'
    sleep 3
}
# chose: the difficulty dialog in front; Easy by Return.
chose() {
    box 'Chose difficulty'
    expectsize 318 188
    press Return
    boxgone 'Chose difficulty'
}
# expectsize W H: the box's client area has that size.
expectsize() {
    local x y w h
    read -r x y w h <<<"$boxrect"
    [ "$w $h" = "$1 $2" ] || fail "a box of $w x $h, not $1 x $2"
}
# startagain: the game has ended (the first menu button reads Start as on the idle screen
# kept in idle.ppm), and Escape ends the program.
startagain() {
    sleep 0.5
    screen
    local differ
    differ=$(pixels differ "$work/screen.ppm" 696 32 "$work/idle.ppm" 696 32 105 41)
    [ "$differ" -eq 0 ] || fail "the game goes on: the first menu button is not Start again ($differ pixels differ)"
    ends
}
# toname: a whole game on Difficult lost at once, into the name box.
toname() {
    pointer moveclick 748 52
    box 'Chose difficulty'
    clickbox 148 116   # Difficult: 40 seconds a life
    boxgone 'Chose difficulty'
    # Get ready, three lives running out, Game Over: every box in front, answered by Return,
    # until the name box (399 x 177) comes.
    for _ in $(seq 60); do
        box 'Palix 3 for Windows|High Scores' 60
        [ "$(echo "$boxrect" | cut -d' ' -f3-)" = "399 177" ] && break
        press Return
        boxgone 'Palix 3 for Windows'
        sleep 0.5
    done
    expectsize 399 177
}
# ends: Escape while idle ends the program, with status 0.
ends() {
    press Escape
    waitexit 10
    local rc=$?
    [ $rc -eq 0 ] || fail "exit code $rc"
}

case $case in
start)
    view Palix32 | jq -e '.fullscreen_mode == 1 and .rect.width == 1024 and .rect.height == 768' >/dev/null ||
        fail "not full screen: $(view Palix32 | jq -c '{fullscreen_mode, rect}')"
    # Under the pointer a menu button turns red; Down then moves the red on to the next one.
    expectbutton Help "$blue"
    pointer move 748 100
    sleep 0.3
    expectbutton Help "$red"
    press Down
    sleep 0.3
    expectbutton Help "$blue"
    expectbutton About "$red"
    # The game draws with the processor: no graphics driver in its memory, and no word on
    # stderr about the GPU buffers it declined.
    ! grep -qE 'libEGL_mesa|libLLVM|libgallium|dri/' "/proc/$pid/maps" || fail "a graphics driver is loaded: $(grep -oE '[^/]*(EGL_mesa|LLVM|gallium|_dri)[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' ')"
    ! grep -qi 'buffer integration' "$work/palix.log" || fail "stderr: $(cat "$work/palix.log")"
    ends
    ;;
idle)
    # What stays put while the pictures sweep over the board: the ground right of and below
    # it, the menu, the logo, "Palix 3" and the signature. Fonts and scaling may differ a little.
    screen
    unlike=()
    for region in "tiles-right 810 0 214 768" "tiles-below 0 600 810 168" "menu 696 32 105 233" \
                  "logo 680 272 122 122" "label 672 392 133 37" "signature 668 427 133 105"; do
        read -r name x y w h <<<"$region"
        differ=$(pixels differ "$work/screen.ppm" "$x" "$y" "$work/x11.ppm" "$x" "$y" "$w" "$h" 32)
        [ $((differ * 100)) -le $((w * h)) ] || unlike+=("$name: $differ of $((w * h)) pixels")
    done
    [ ${#unlike[@]} -eq 0 ] || fail "unlike X11: $(IFS=';'; echo "${unlike[*]}" | sed 's/;/; /g')"
    # The attract sweep sends a frame five times a second: one buffer on screen, one being
    # drawn. Each frame sent before the compositor let go of the last cost another, for good.
    buffers=$(grep -c 'memfd:wayland-shm' "/proc/$pid/maps")
    [ "$buffers" -le 2 ] || fail "the window holds $buffers buffers of its size"
    ends
    ;;
mouse)
    pointer moveclick 748 52
    box 'Chose difficulty'
    expectsize 318 188
    clickbox 148 52   # Easy
    boxgone 'Chose difficulty'
    ready
    # Card 14 (third row, fourth column): lit under the pointer, turned by a click.
    read -r x y <<<"$(cell 14)"
    pointer move $((x + 65)) $((y + 65))
    sleep 0.5
    expectcard 14 lit
    pointer click
    sleep 0.3
    expectcard 14 face
    ;;
zoom)
    # Placed and sized as at zoom 1, doubled: the dialog's 318 x 188, Get ready's 279 wide.
    pointer moveclick 1496 104
    box 'Chose difficulty'
    expectsize 636 376
    read -r x y w h <<<"$boxrect"
    [ $((2 * x + w)) -eq 2048 ] || fail "the dialog at $x is not centred"
    press Return
    boxgone 'Chose difficulty'
    box 'Palix 3 for Windows'
    read -r x y w h <<<"$boxrect"
    [ "$w" -ge 540 ] || fail "Get ready is $w wide, not twice its 279"
    ;;
preview)
    # The click waits for the end of the preview and then acts as any click would.
    pointer moveclick 748 52
    chose
    box 'Palix 3 for Windows'
    press Return
    sleep 0.9
    read -r x y <<<"$(cell 7)"
    pointer moveclick $((x + 65)) $((y + 65))
    pointer move 650 540
    sleep 2
    expectcard 7 face
    expectcard 8 back
    ;;
keyboard)
    expectbutton Start "$blue"
    press Return  # no button is red: Start
    chose
    ready
    # The cursor starts on the top left card and shows once a key moved it.
    press Right Left
    sleep 0.3
    expectcard 1 lit
    expectcard 2 back
    press space
    sleep 0.3
    expectcard 1 face
    ;;
boxes)
    screen
    cp "$work/screen.ppm" "$work/idle.ppm"
    press F2
    chose
    box 'Palix 3 for Windows'
    boxbutton 1  # OK
    boxgone 'Palix 3 for Windows'
    sleep 3
    press Right
    sleep 0.3
    expectcard 2 lit
    # Escape asks first; Escape again answers No and the game goes on.
    press Escape
    box Confirm
    press Escape
    boxgone Confirm
    press Right
    sleep 0.3
    expectcard 3 lit
    expectcard 2 back
    # Then Yes, by a click: the game ends and End reads Start again.
    press Escape
    box Confirm
    boxbutton 1  # Yes
    boxgone Confirm
    startagain
    ;;
boxkeys)
    screen
    cp "$work/screen.ppm" "$work/idle.ppm"
    press F1
    infobox Help
    press Tab Right Down Return
    infogone Help
    press F1
    infobox Help
    press Escape
    sleep 0.5
    infobox Help  # still open
    press space
    infogone Help
    press F2
    box 'Chose difficulty'
    press Tab Tab Tab Return  # round the three buttons, back to Easy
    boxgone 'Chose difficulty'
    box 'Palix 3 for Windows'
    press Tab Return
    boxgone 'Palix 3 for Windows'
    sleep 3
    press Right
    sleep 0.3
    expectcard 2 lit
    # No, by Tab and by Left: the game goes on, the cursor moves on.
    card=2
    for keys in "Tab Return" "Left space"; do
        press Escape
        box Confirm
        press $keys
        boxgone Confirm
        press Right
        sleep 0.3
        card=$((card + 1))
        expectcard $card lit
    done
    # Yes, the default button, by Return: the game ends and End reads Start again.
    press Escape
    box Confirm
    press Return
    boxgone Confirm
    startagain
    ;;
namebox)
    toname
    typetext 'Zoe Q'
    press Escape Tab Tab Return  # open still, and the keys back in the box

    boxgone 'High Scores'
    infobox 'High Scores'  # the table
    press Return
    infogone 'High Scores'
    ends
    name=$(od -An -v -tu1 "$game/scores" | tr -s ' ' '\n' | awk 'NF { if ($1 == 1) exit; printf "%c", $1 - 7 }')
    [ "$name" = "Zoe Q" ] || fail "first name in the saved table is '$name', not 'Zoe Q'"
    ;;
lostsway)
    toname
    typetext 'Zed'
    sleep 0.5
    kill -9 "$sway"
    wait "$sway" 2>/dev/null
    sway=
    waitexit 10; rc=$?
    [ $rc -ne 124 ] || fail "still running after sway died"
    name=$(od -An -v -tu1 "$game/scores" | tr -s ' ' '\n' | awk 'NF { if ($1 == 1) exit; printf "%c", $1 - 7 }')
    [ "$name" = "Zed" ] || fail "first name in the saved table is '$name', not 'Zed': $(cat "$work/palix.log")"
    ;;
info)
    # Help by a click, closed by Return; About by keys, closed by a click on it; Scores by a
    # click, closed by Space. Each in front, then the game has the keyboard again.
    pointer moveclick 748 100
    infobox Help
    press Return
    infogone Help
    press Down  # from Help to About
    sleep 0.3
    expectbutton About "$red"
    press Return
    infobox About
    clickbox 396 200
    infogone About
    pointer moveclick 748 196
    infobox 'High Scores'
    press space
    infogone 'High Scores'
    # The keys are the game's again: Up from Scores lights About.
    pointer move 650 540
    press Up
    sleep 0.3
    expectbutton About "$red"
    ends
    ;;
hidpi)
    # Text and cards show detail inside 2 x 2 device-pixel blocks: not a doubled picture.
    screen
    label=$(pixels detail "$work/screen.ppm" $(at 696) $(at 32) 210 82)
    [ "$label" -gt 40 ] || fail "'Start' is pixel-doubled ($label blocks of detail)"
    first=$(pixels detail "$work/screen.ppm" 0 0 260 260)
    [ "$first" -gt 200 ] || fail "the first card is pixel-doubled ($first blocks of detail)"
    press Return
    chose
    ready
    # The last card, face down: the sharp back, pixel for pixel.
    screen
    differ=$(differ $(cell 20) "$back")
    [ "$differ" -eq 0 ] || fail "the back in device pixels is not kal@2x.bmp ($differ pixels differ)"
    # The time bar's frame is two device pixels of black, then the violet at once.
    for probe in "1321 000000" "1322 8000ff" "1367 8000ff" "1368 000000"; do
        read -r x expected <<<"$probe"
        seen=$(pixels pixel "$work/screen.ppm" "$x" 600)
        [ "$seen" = "$expected" ] || fail "time bar at $x,600 (device pixels): $seen, not $expected"
    done
    ;;
away)
    # Sway sends no frames to a window it does not show, and Qt stops waiting for the last
    # one after a while. Back on its workspace, the sweep must still reach the screen.
    u swaymsg workspace 2 >/dev/null || fail "no second workspace"
    sleep 1
    u swaymsg workspace 1 >/dev/null || fail "no way back to the first workspace"
    front Palix32
    sleep 0.5
    screen
    mv "$work/screen.ppm" "$work/back.ppm"
    sleep 1.2
    screen
    moved=$(pixels differ "$work/screen.ppm" 0 0 "$work/back.ppm" 0 0 650 520)
    [ "$moved" -gt 0 ] || fail "the attract sweep stands still once the window shows again"
    ;;
*)
    fail "no such case"
    ;;
esac
kill -0 "$pid" 2>/dev/null && { kill -TERM "$pid"; waitexit 10 || fail "exit code $? after SIGTERM"; }
echo "ok ($case)"
