# A private X server for the programs that need a real window: the end-to-end run and the
# start-up benchmark. Source it, then call start_xvfb DIR and, on exit, stop_xvfb.

xvfb_pid=

# Starts Xvfb in the folder DIR (which it writes its display number and log into) and
# points this shell's children at it, through xcb as on an operator's desktop. -displayfd
# lets Xvfb pick a free display and tells its number once it accepts clients, so two runs
# side by side never collide. Returns non-zero with the server's log on stderr when it
# does not come up within 5 s.
start_xvfb() {
    local dir=$1 display deadline=$((SECONDS + 5))
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    while ((SECONDS < deadline)) && [[ $(wc -l <"$dir/display") -lt 1 ]]; do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    display=$(head -n1 "$dir/display")
    if ! [[ $display =~ ^[0-9]+$ ]]; then
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
    export XDG_RUNTIME_DIR=$dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

stop_xvfb() {
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
