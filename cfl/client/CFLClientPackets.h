#pragma once

// Every client packet class the operation table binds into its rows.
