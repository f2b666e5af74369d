/* Control ids of the dialog templates in dialogs.rc; read by the resource compiler and by C++. */
#pragma once

#define IDC_LAB_INPUT 101
#define IDC_TXT_INPUT 102

#define IDC_STARTED_LAST 201
#define IDC_STARTED_NEXT 202
#define IDC_CHK_STARTED 204
#define IDC_PIC_STARTED 210 /* pages 0..4: 210..214 */
#define IDB_STARTED_PAGE 220 /* the page pictures: 220..224 */

#define IDC_LAB_ABOUT 301
#define IDC_LAB_OS 302
#define IDC_LAB_HOME 303 /* link labels 0 and 1: 303, 304 */
#define IDC_PIC_ABOUT 305
