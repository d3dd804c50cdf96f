# The defaults of the designer's questions, for every face: the engine's
# header (design/defaults.h.in, through design/answer.h) and the page's
# form (web/site.cmake) are made from these.
set(TL494_DEFAULT_RT_SERIES E24)
set(TL494_DEFAULT_CT_SERIES E12)
set(TL494_DEFAULT_COUNT 5)
set(TL494_MAX_COUNT 100)
set(TL494_SERIES E6 E12 E24 E48 E96 E192)
