# Sourced by the editor's end-to-end scripts, after they define fail.

# Polls until a condition, written as one string, holds; evaluated afresh on every try, it gives
# up after about 40 seconds.
wait_until() {
    for _ in $(seq 400); do
        if eval "$1" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    fail "gave up waiting until: $1"
}

# A screenshot named $shot_prefix$1 into $E2E_SHOTS, when that is set.
shot() {
    if [[ -n ${E2E_SHOTS:-} ]]; then
        mkdir -p "$E2E_SHOTS"
        import -window root "$E2E_SHOTS/${shot_prefix:-}$1.png"
    fi
}
