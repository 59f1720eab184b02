# bash completion of hourvane-cli: its subcommands, their options, the
# operands and option values that are one of a few words (hours|minutes,
# the months of weekday, the units of sum --plain), and the files of sum
# and timesheet.
# The program reads those words in any case, so they are completed from
# any case too, and offered as the program writes them: "fe" and "FE"
# become "February". Subcommands, options and files keep their case.
# Subcommands and options are read from the program's own --help, so they
# are always those of the program completed.

# The entries of a section of a --help, one a line: the words of its first
# column. $1 the program, $2 the subcommand or nothing, $3 the heading.
_hourvane_cli_entries() {
    "$1" ${2:+"$2"} --help 2>/dev/null | awk -v heading="$3:" '
        $0 == heading { inside = 1; next }
        inside && $0 == "" { inside = 0 }
        # The first column is 30 wide, padded with blanks; an entry as wide
        # or wider stands alone on its line ("--plain hours|minutes|seconds"),
        # and its description goes on the next, which begins with blanks.
        inside && substr($0, 3, 1) != " " {
            entry = substr($0, 30, 1) == " " ? substr($0, 3, 28) : substr($0, 3)
            sub(/ +$/, "", entry)
            print entry
        }'
}

_hourvane_cli() {
    # The line up to the cursor in words split at blanks only: bash itself
    # would split 1:30:45 at its colons.
    local line=${COMP_LINE:0:COMP_POINT}
    local -a words
    read -ra words <<<"$line"
    local cur=
    if [[ $line != *[[:blank:]] ]]; then
        cur=${words[-1]}
        unset 'words[-1]'
    fi
    local program=${words[0]} word entry i

    # The subcommand: the first word that is not an option.
    local command=
    for word in "${words[@]:1}"; do
        if [[ $word != -* ]]; then
            command=$word
            break
        fi
    done
    # The options of the program and the subcommand, and the word that
    # names the value of those that take one ("--lowest-year N").
    local -a options
    local -A value_of
    local names value
    while IFS= read -r entry; do
        names=${entry%% *}
        value=
        [[ $entry == *' '* ]] && value=${entry#* }
        for word in ${names//,/ }; do
            options+=("$word")
            [[ -n $value ]] && value_of[$word]=$value
        done
    done < <(_hourvane_cli_entries "$program" "" Options
        [[ -n $command ]] && _hourvane_cli_entries "$program" "$command" Options)

    # The operands before the cursor, the subcommand not counted.
    local operands=-1 after_dashes=false expects_value=
    for ((i = 1; i < ${#words[@]}; i++)); do
        word=${words[i]}
        expects_value=
        if ! $after_dashes && [[ $word == -- ]]; then
            after_dashes=true
        elif ! $after_dashes && [[ $word == -[A-Za-z-]* ]]; then
            if [[ $word != *=* && -n ${value_of[$word]-} ]]; then
                expects_value=${value_of[$word]}
                ((i++)) || true
                ((i < ${#words[@]})) && expects_value=
            fi
        else
            ((operands++)) || true
        fi
    done

    local choices= any_case=false
    if [[ -n $expects_value ]]; then
        [[ $expects_value == *'|'* ]] && choices=${expects_value//|/ } any_case=true
        # A value with a colon ("--colon m:ss"): where bash breaks words at
        # colons, it puts a reply in place of what follows the last one.
        if [[ $cur == *:* && ${COMP_WORDBREAKS-} == *:* ]]; then
            local before=${cur%"${cur##*:}"} after_colon=
            for word in $choices; do
                [[ $word == "$before"* ]] && after_colon+=" ${word#"$before"}"
            done
            choices=$after_colon
            cur=${cur##*:}
        fi
    elif ! $after_dashes && [[ $cur == -* ]]; then
        choices=$(printf '%s\n' "${options[@]}" | sort -u)
    elif [[ -z $command ]]; then
        choices=$(_hourvane_cli_entries "$program" "" Subcommands | cut -d ' ' -f 1)
    else
        # The operand as the usage line names it: one of a few words
        # (hours|minutes), weekday's month, or files; the last one named
        # stands for all after it when it is a list ("[FILE...]").
        local -a named
        read -ra named <<<"$("$program" "$command" --help 2>/dev/null |
            sed -n 's/^Usage: [^ ]* [^ ]* \[OPTIONS\] //p')"
        local operand=${named[operands]-}
        if [[ -z $operand ]] && ((${#named[@]} > 0)) && [[ ${named[-1]} == *...* ]]; then
            operand=${named[-1]}
        fi
        any_case=true
        case $operand in
        MONTH) choices="January February March April May June July August September October November December" ;;
        *FILE*)
            # Marked as file names, so that a folder is offered with its "/".
            compopt -o filenames 2>/dev/null || true
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
        # Words to choose from, but not the names of kinds of operand
        # ("+DURATION|TIME"), which stand for what is typed.
        *[[:upper:]]*) ;;
        *'|'*) choices=${operand//|/ } ;;
        esac
    fi
    if $any_case; then
        COMPREPLY=()
        for word in $choices; do
            if [[ ${word,,} == "${cur,,}"* ]]; then
                COMPREPLY+=("$word")
            fi
        done
    else
        mapfile -t COMPREPLY < <(compgen -W "$choices" -- "$cur")
    fi
}
complete -F _hourvane_cli hourvane-cli
