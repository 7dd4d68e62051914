// At game over: a score good enough for the table asks for a name and shows the table.
#pragma once

void addscore();
