#include "localization/label_table.h"

#include "label_table_data.inc"
