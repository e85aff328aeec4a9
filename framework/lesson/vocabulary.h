#pragma once

// Everything that an ordinary lesson screen is written with.

#include "framework/arithmetic/markup.h"
#include "framework/lesson/aim_screen.h"
#include "framework/lesson/answer_page.h"
#include "framework/lesson/blank.h"
#include "framework/lesson/box_styles.h"
#include "framework/lesson/dice.h"
#include "framework/lesson/drill_loop.h"
#include "framework/lesson/prime_pick_list.h"
#include "framework/lesson/sub_menu_loop.h"
#include "framework/lesson/text_cursor.h"
