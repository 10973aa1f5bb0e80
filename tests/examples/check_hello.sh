#!/usr/bin/env bash
# The hello example in a real window: the button and the count are drawn, a click beside the
# button counts nothing, each click on it counts once, and holding Escape ends it with exit code 0.
set -euo pipefail
source "$(dirname "$0")/x11_program.sh"
start_program hello "$1"

background="srgb(40,60,90)"
count() { region 8 8 80 16; }  # "Clicks: N"

first_frame() { [ "$(pixel 300 220)" = "$background" ] && [ "$(pixel 85 120)" != "$background" ]; }
wait_until "no frame with the button on the clear colour" first_frame
[ "$(pixel 75 120)" = "$background" ] || fail "something drawn left of the button"
before=$(count)
[ "$before" != "$(region 8 200 80 16)" ] || fail "no count drawn"

click 160 120
counted() { [ "$(count)" != "$before" ]; }
wait_until "a click on the button did not change the count" counted
once=$(count)

click 40 200
sleep 0.5
shot
[ "$(count)" = "$once" ] || fail "a click beside the button changed the count"

click 200 110
counted_again() { [ "$(count)" != "$once" ] && [ "$(count)" != "$before" ]; }
wait_until "a second click on the button did not count again" counted_again

quit_with_escape
echo "hello: button and count drawn, each click on the button counted once, Escape ends it with 0"
