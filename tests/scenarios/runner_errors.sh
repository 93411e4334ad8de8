#!/usr/bin/env bash
# The runner's exit codes and messages: 2 with FILE:LINE for a script that cannot run, 1 with FILE:LINE for
# a failed expectation.
set -uo pipefail
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

check() {  # name, expected status, expected text on stderr, script text
    printf '%s' "$4" > "$dir/$1.sim"
    err=$("$sim" "$dir/$1.sim" 2>&1 >/dev/null)
    status=$?
    if [ "$status" != "$2" ] || [[ "$err" != *"$3"* ]]; then
        echo "$1: expected status $2 and '$3', got status $status and '$err'"
        exit 1
    fi
}

check unknown_command 2 "unknown_command.sim:2: unknown command 'jump'" $'launch\njump 3\n'
check bad_number 2 "bad_number.sim:1: 'x' is not an integer" $'frames x\n'
check open_quote 2 "open_quote.sim:3: a quoted argument is not closed" $'# comment\n\nexpect text "Score 3\n'
check unknown_scene 2 "unknown_scene.sim:1: unknown scene \"Nowhere\"" $'scene Nowhere\n'
check unknown_object 2 "unknown_object.sim:2: no object named \"Ghost\"" $'scene Plovrin\nmove Ghost 0 0 0\n'
check unknown_variable 2 "unknown_variable.sim:1: unknown variable HUDManager.Nope" $'expect var HUDManager.Nope 1\n'
check bad_clock 2 "bad_clock.sim:1: clock wants" $'clock 2026-13-01 10:00:00\n'
check failed_expect 1 "failed_expect.sim:3: expected scene \"gameover\", got \"Plovrin\"" $'scene Plovrin\n\nexpect scene gameover\nexpect scene Plovrin\n'
check failed_until 1 "failed_until.sim:2: expected scene \"gameover\" within 0.5 s" $'scene Plovrin\nuntil scene gameover max 0.5\n'

# Numbers that would keep the runner busy for ever, draw what cannot be drawn or wrap round are refused
# before anything runs.
check seconds_inf 2 "seconds_inf.sim:1: 'inf' is not a finite number" $'seconds inf\n'
check until_inf 2 "until_inf.sim:2: 'inf' is not a finite number" $'scene Plovrin\nuntil scene gameover max inf\n'
check until_nan 2 "until_nan.sim:1: 'nan' is not a finite number" $'until scene gameover max nan\n'
check until_long 2 "until_long.sim:1: '1e9' is out of range for seconds (0 to 3600)" $'until scene gameover max 1e9\n'
check dt_inf 2 "dt_inf.sim:1: 'inf' is not a finite number" $'dt inf\n'
check dt_huge 2 "dt_huge.sim:1: '1e30' is out of range for dt (1e-06 to 1)" $'dt 1e30\n'
check dt_nan 2 "dt_nan.sim:1: 'nan' is not a finite number" $'dt nan\nseconds 1\n'
check dt_tiny 2 "dt_tiny.sim:1: '1e-30' is out of range for dt" $'dt 1e-30\n'
check wait_tiny_dt 2 "wait_tiny_dt.sim:2: 3600 s at dt 1e-06 would be 3.6e+09 frames" $'dt 0.000001\nseconds 3600\n'
check seconds_negative 2 "seconds_negative.sim:1: '-5' is out of range for seconds" $'seconds -5\n'
check frames_wide 2 "frames_wide.sim:1: '3000000000' is out of range for frames (0 to 1e+06)" $'frames 3000000000\n'
check store_int_wide 2 "store_int_wide.sim:1: '3000000000' is out of range for an int" $'store int K 3000000000\n'
check expect_int_wide 2 "expect_int_wide.sim:1: '-3000000000' is out of range for an int" $'expect store int K -3000000000\n'
check move_nan 2 "move_nan.sim:2: 'nan' is not a finite number" $'scene Plovrin\nmove PLAYER nan 0 0\n'
check picture_huge 2 "picture_huge.sim:1: '40000' is out of range for a picture side (1 to 8192)" $'screenshot big.png 40000 40000\n'
check store_float_wide 2 "store_float_wide.sim:1: '1e39' is out of range for a float" $'store float K 1e39\n'
check field_nan 2 "field_nan.sim:2: 'nan' is not a finite number" $'scene Plovrin\nfield PLAYER PlayerScript.FlashTime nan\n'
check field_wide 2 "field_wide.sim:1: '-1e39' is out of range for a float" $'field PLAYER PlayerScript.FlashTime -1e39\n'
check field_int_wide 2 "field_int_wide.sim:2: PlayerScript: '2147483648' is out of range for an integer" $'scene Plovrin\nfield PLAYER PlayerScript.Passos 2147483648\n'
check field_int_low 2 "field_int_low.sim:2: PlayerScript: '-2147483649' is out of range for an integer" $'scene Plovrin\nfield PLAYER PlayerScript.Passos -2147483649\n'
check set_int_wide 2 "set_int_wide.sim:1: '3000000000' is out of range for an integer" $'set HUDManager.HiScoreAtRunStart 3000000000\n'
check set_inf 2 "set_inf.sim:1: 'inf' is not a finite number" $'set GameEngine.Speed inf\n'

# The forms that name the Nth object, turn an expectation round and copy a template are checked as strictly.
check nth_zero 2 "nth_zero.sim:2: '#0' is not an object number (#1 is the first of that name)" $'scene Plovrin\nexpect pos "Estrada1"#0 0 0\n'
check nth_word 2 "nth_word.sim:1: '#two' is not an object number" $'touch Estrada1#two\n'
check nth_missing 2 "nth_missing.sim:2: no object \"Estrada1\"#3: 2 objects named \"Estrada1\"" $'scene Plovrin\nmove "Estrada1"#3 0 0 0\n'
check nth_on_text 2 "nth_on_text.sim:1: only an object takes #N or a path after its quoted name, not 'Score'" $'expect text PLAYER "Score"#2\n'
check not_command 2 "not_command.sim:2: 'frames' is not an expectation, so 'not' cannot turn it round" $'scene Plovrin\nexpect not frames 3\n'
check not_alone 2 "not_alone.sim:1: until not needs a condition" $'until not\n'
check not_failed 1 "not_failed.sim:2: expected not scene \"Plovrin\", got \"Plovrin\"" $'scene Plovrin\nexpect not scene Plovrin\n'
check not_failed_until 1 "not_failed_until.sim:2: expected not scene \"Plovrin\" within 0.1 s" $'scene Plovrin\nuntil not scene Plovrin max 0.1\n'
check unknown_template 2 "unknown_template.sim:2: no template named \"Nowhere\"" $'scene Plovrin\ninstantiate Nowhere\n'
check template_half_place 2 "template_half_place.sim:1: instantiate takes a template, or a template and X Y Z" $'instantiate ShareNotice 1 2\n'
check path_from_name 2 "path_from_name.sim:2: object \"PLAYER\" has no HUDManager (in PLAYER/HUDManager.PontosA)" $'scene Plovrin\nexpect text PLAYER/HUDManager.PontosA 0\n'
check enabled_missing 2 "enabled_missing.sim:2: object \"PLAYER\" has no BoxCollider" $'scene Plovrin\nexpect enabled PLAYER BoxCollider true\n'

# Options and scripts the runner cannot use: status 2 and a sentence, before anything runs.
check_run() {  # name, expected status, expected text on stderr, the runner's arguments...; input=FILE feeds it
    local name=$1 want=$2 text=$3
    shift 3
    err=$(timeout 20 "$sim" "$@" 2>&1 >/dev/null <"${input:-/dev/null}")
    status=$?
    if [ "$status" != "$want" ] || [[ "$err" != *"$text"* ]]; then
        echo "$name: expected status $want and '$text', got status $status and '$err'"
        exit 1
    fi
}
printf 'frames 1\n' > "$dir/ok.sim"
ln -s /dev/null "$dir/null.db"
check_run store_device 2 "null.db is not a regular file" --store "$dir/null.db" "$dir/ok.sim"
[ ! -e /dev/null-journal ] && [ ! -e /dev/null-wal ] || { echo "the runner made a journal beside /dev/null"; exit 1; }
# A script is a regular file or standard input, of at most 16 MB: nothing that never ends or never opens.
mkdir "$dir/folder.sim"
mkfifo "$dir/pipe.sim"
check_run script_folder 2 "folder.sim: is a directory, not a script" "$dir/folder.sim"
check_run script_fifo 2 "pipe.sim: is not a regular file, so not a script" "$dir/pipe.sim"
check_run script_device 2 "/dev/zero: is not a regular file, so not a script" /dev/zero
input=/dev/zero check_run stdin_endless 2 "<stdin>: a script is at most 16 MB" -
# The write log must take every line: refused at start when it cannot be opened, status 3 when a write fails.
printf 'store int K 1\n' > "$dir/write.sim"
check_run write_log_folder 2 "folder.sim: cannot be opened for appending" --write-log "$dir/folder.sim" "$dir/ok.sim"
check_run write_log_nowhere 2 "none/writes.log: cannot be opened for appending" --write-log "$dir/none/writes.log" "$dir/ok.sim"
check_run write_log_unnamed 2 "the write log's file name is empty" --write-log '' "$dir/ok.sim"
check_run write_log_full 3 "/dev/full: 1 store write could not be logged" --write-log /dev/full "$dir/write.sim"
# Keys and strings that are not UTF-8 are dumped as valid JSON, each bad byte as U+FFFD.
printf 'store string \xe9t\xe9 "caf\xe9"\n' > "$dir/latin1.sim"
check_run dump_not_utf8 0 "" --dump "$dir/latin1.sim"
"$sim" --dump "$dir/latin1.sim" | python3 -c '
import json, sys
row = json.load(sys.stdin)["store"][0]
sys.exit(row["key"] != "\ufffdt\ufffd" or row["value"] != "caf\ufffd")' || { echo "dump_not_utf8: the dump is not the JSON expected"; exit 1; }

# Included files are read before anything runs: their lines keep their own FILE:LINE, and an include that
# cannot be read, that comes back to itself or nests deeper than 8 is refused at the include line.
printf 'frames 1\nbogus\n' > "$dir/bad_inside.body"
check include_bad_line 2 "bad_inside.body:2: unknown command 'bogus'" $'frames 1\ninclude bad_inside.body\n'
check include_missing 2 "include_missing.sim:2: include none/nowhere.body: cannot read the script" $'frames 1\ninclude none/nowhere.body\n'
check include_folder 2 "include_folder.sim:1: include folder.sim: is a directory, not a script" $'include folder.sim\n'
check include_bare 2 "include_bare.sim:1: include takes 1 argument: FILE" $'include\n'
check include_self 2 "include_self.sim:1: include include_self.sim: a cycle, that file is already being read" $'include include_self.sim\n'
mkdir -p "$dir/sub"
printf 'include ../ring_b.body\n' > "$dir/sub/ring_a.body"
printf 'frames 1\ninclude sub/ring_a.body\n' > "$dir/ring_b.body"
check include_ring 2 "sub/ring_a.body:1: include ../ring_b.body: a cycle, that file is already being read" $'include ring_b.body\n'
for n in 1 2 3 4 5 6 7; do printf 'include deep%s.body\n' $((n + 1)) > "$dir/deep$n.body"; done
printf 'store int Deep 8\n' > "$dir/deep8.body"
check include_eight_deep 0 "" $'include deep1.body\nexpect store int Deep 8\n'
printf 'include deep9.body\n' > "$dir/deep8.body"
printf 'frames 1\n' > "$dir/deep9.body"
check include_nine_deep 2 "deep8.body:1: include deep9.body: includes nest at most 8 deep" $'include deep1.body\n'
# The 16 MB cap is for a script and what it includes together: two halves of 9 MB are too much.
head -c $((9 << 20)) /dev/zero | tr '\0' '#' > "$dir/half.body"
check include_too_big 2 "include_too_big.sim:2: include half.body: a script is at most 16 MB, what it includes counted" \
    "$(printf 'include half.body\ninclude half.body\n')"

# A bad line anywhere stops the scenario before anything runs.
printf 'store int HiScore 3\n' > "$dir/first.sim"
printf 'bogus\n' > "$dir/second.sim"
err=$("$sim" "$dir/first.sim" "$dir/second.sim" 2>&1)
[ $? = 2 ] && [[ "$err" == *"second.sim:1:"* ]] || { echo "a bad second script must stop the run: $err"; exit 1; }
echo "runner errors ok"
