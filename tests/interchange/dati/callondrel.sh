#!/bin/sh
# In the role of the Ondrel engine for the scenario test: answers round 2 of its 8-player
# tournament (boards 2-1, 4-3, 6-5, 8-7) under a group file's header, whatever the set holds.
cd "$(dirname "$0")" || exit 1
printf '"Prova-SV",5,2,8\r\n 2 \r\n 1 \r\n 4 \r\n 3 \r\n 6 \r\n 5 \r\n 8 \r\n 7 \r\n' > ondrel.B
