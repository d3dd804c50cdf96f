# The defaults and limits of the engine's questions, each written once, for
# every face: the engine's header (design/parts/defaults.h.in), and at build
# time the page's form (web/CMakeLists.txt), tl494-calc's manual page and its
# bash completion (cli/CMakeLists.txt) are made from these.

# The preferred-number series of IEC 60063, in order; the engine's Series
# has one enumerator for each.
set(TL494_SERIES E6 E12 E24 E48 E96 E192)

# The designer: the series of each part, how many pairs it shows and at most.
set(TL494_DEFAULT_RT_SERIES E24)
set(TL494_DEFAULT_CT_SERIES E12)
set(TL494_DEFAULT_COUNT 5)
set(TL494_MAX_COUNT 100)

# The dead-time question: the series of the dividers it finds (as many as
# the designer's pairs) and of the soft start's capacitor, and the tolerance
# of a divider given, in percent.
set(TL494_DEFAULT_DIVIDER_SERIES E24)
set(TL494_DEFAULT_CSS_SERIES E12)
set(TL494_DEFAULT_DIVIDER_TOLERANCE_PERCENT 1)

# The numerators of the oscillator's formula, the default first: 1.1 as the
# calculator's windows use it (after one maker's datasheet), 1.0 after
# another's.
set(TL494_CONSTANTS 1.1 1.0)

# A tolerance is below this many percent (at 100 % a part may be zero), and
# the controller's spread at most this many standard deviations (beyond it
# its share of the spread reaches 100 %).
set(TL494_TOLERANCE_LIMIT_PERCENT 100)
set(TL494_MAX_IC_SIGMAS 9)

# A value typed is at most this many characters (code points): no notation
# of a value needs more, and exact arithmetic on a pasted megabyte of digits
# would take minutes. The calculator's own fields have no limit.
set(TL494_MAX_TEXT_LENGTH 64)
