<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rdx::report</name>
    <message>
        <source>(no selection)</source>
        <translation>（未选择）</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation>未选中</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>not in use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Sender curves</source>
        <translation>传感器曲线</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Value (%1)</source>
        <translation>值 (%1)</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Resistance (Ω)</source>
        <translation>电阻 (Ω)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No module was connected: this part is read from a connected module.</source>
        <translation>未连接模块：此部分从连接的模块读取。</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Module readings</source>
        <translation>模块读数</translation>
    </message>
    <message>
        <source>Read at %1.</source>
        <translation>读取时间：%1。</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>SHUTDOWN</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Module runing state</source>
        <translation>模块运行状态</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Indication</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>Common alarm</source>
        <translation>公共报警</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Generator state</source>
        <translation>发电状态</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Active alarms</source>
        <translation>当前报警</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <source>Generator (%1)</source>
        <translation>发电机 (%1)</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>A gain coefficient multiplies the reading by coefficient / 1000 (1000: no correction); an offset coefficient adds its value in register units (0: no correction).</source>
        <translation>比例系数将测量值乘以 系数/1000（1000：不修正）；偏移系数以寄存器单位加上其值（0：不修正）。</translation>
    </message>
    <message>
        <source>The module did not answer the read of its coefficients.</source>
        <translation>模块未应答系数读取。</translation>
    </message>
    <message>
        <source>No module was connected: the coefficients are read from a connected module.</source>
        <translation>未连接模块：系数从连接的模块读取。</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>gain %1 (%2%3 %)</source>
        <translation>比例 %1 (%2%3 %)</translation>
    </message>
    <message>
        <source>offset %1%2 (%3%4 on the reading)</source>
        <translation>偏移 %1%2（测量值 %3%4）</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量项</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>含义</translation>
    </message>
    <message>
        <source>(no module connected)</source>
        <translation>（未连接模块）</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>软件工具版本</translation>
    </message>
    <message>
        <source>Module software version</source>
        <translation>模块软件版本</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>the factory defaults</source>
        <translation>出厂默认值</translation>
    </message>
    <message>
        <source>Differences from %1</source>
        <translation>与 %1 的差异</translation>
    </message>
    <message>
        <source>The configuration equals %1.</source>
        <translation>配置与 %1 相同。</translation>
    </message>
    <message>
        <source>This configuration</source>
        <translation>本配置</translation>
    </message>
    <message>
        <source>Commissioning report</source>
        <translation>调试报告</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Active Power</source>
        <translation>有功功率</translation>
    </message>
    <message>
        <source>Blind power</source>
        <translation>无功功率</translation>
    </message>
    <message>
        <source>Apparent Power</source>
        <translation>视在功率</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <source>Tachometer</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Oil Pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>燃油液位</translation>
    </message>
    <message>
        <source>Battery Volt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>D+ Volt</source>
        <translation>充电机电压</translation>
    </message>
    <message>
        <source>Target Throttle</source>
        <translation>目标节气门开度</translation>
    </message>
    <message>
        <source>Throttle 1</source>
        <translation>节气门开度1</translation>
    </message>
    <message>
        <source>Throttle Opening2</source>
        <translation>节气门开度2</translation>
    </message>
    <message>
        <source>Aux. Sensor1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Aux. Sensor2</source>
        <translation>可编程传感器2</translation>
    </message>
    <message>
        <source>Engine Hours Run</source>
        <translation>发电机运行时间</translation>
    </message>
    <message>
        <source>Number of starts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Generator energy</source>
        <translation>发电机电能</translation>
    </message>
    <message>
        <source>Maintenance time(h:m)</source>
        <translation>维护倒计时(h:m)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停机模式</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>试机模式</translation>
    </message>
    <message>
        <source>Throttle 2</source>
        <translation>节气门开度2</translation>
    </message>
    <message>
        <source>Aux. Sensor 2</source>
        <translation>可编程传感器2</translation>
    </message>
    <message>
        <source>Water Temp</source>
        <translation>水温</translation>
    </message>
    <message>
        <source>Oil pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <source>Fuel level sender</source>
        <translation>液位</translation>
    </message>
    <message>
        <source>Charge Volt</source>
        <translation>充电机</translation>
    </message>
    <message>
        <source>Aux. Sensor 1</source>
        <translation>可编程传感器1</translation>
    </message>
    <message>
        <source>Gens Volt</source>
        <translation>发电电压</translation>
    </message>
    <message>
        <source>Load Current</source>
        <translation>负载电流</translation>
    </message>
    <message>
        <source>Sensors and throttle</source>
        <translation>传感器和节气门</translation>
    </message>
</context>
<context>
    <name>rdx::report::ReportDialog</name>
    <message>
        <source>Commissioning report</source>
        <translation>调试报告</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>不比较</translation>
    </message>
    <message>
        <source>The factory defaults</source>
        <translation>出厂默认值</translation>
    </message>
    <message>
        <source>A configuration file</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Read the module&apos;s readings and calibration coefficients</source>
        <translation>读取模块的测量值和校准系数</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>现场</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>比较对象</translation>
    </message>
    <message>
        <source>Reference file</source>
        <translation>参考文件</translation>
    </message>
    <message>
        <source>Write to</source>
        <translation>写入文件</translation>
    </message>
    <message>
        <source>Write report</source>
        <translation>写报告</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Config Files (*.Tqv)</source>
        <translation>配置文件 (*.Tqv)</translation>
    </message>
    <message>
        <source>PDF for printing (*.pdf)</source>
        <translation>用于打印的 PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Web page (*.html)</source>
        <translation>网页 (*.html)</translation>
    </message>
</context>
</TS>
